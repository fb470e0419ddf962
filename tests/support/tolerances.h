#pragma once
// The tolerances several tests share, each named for the rounding it allows.
namespace zg::testing {

// What a few steps of double arithmetic may leave on angles and elements of up to
// a few hundred thousand degrees.
inline constexpr double DOUBLE_ROUNDING = 1e-9;

// What the single-precision degrees-per-radian constant leaves on an arctangent
// turned into degrees: a few millionths of a degree.
inline constexpr double SINGLE_PRECISION_ARCTANGENT = 1e-5;

// An expected angle written down with three decimals.
inline constexpr double THREE_DECIMALS = 1e-3;

}  // namespace zg::testing
