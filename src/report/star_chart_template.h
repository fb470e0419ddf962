#pragma once
// The drawing of the star chart: the zodiac wheel as 47 fixed printer lines.
// Each marker of a lower-case letter and a digit is a slot: the letter is the
// sign (a Aries .. l Pisces), the digit the slot number 1..7; the printed chart
// shows the body code in that slot, or two blanks.  0 degrees (the start of
// Aries) is on the left, 90 at the bottom, 180 on the right, 270 at the top.
// No line is longer than 79 characters, so none reaches the printer's 80th
// column and ends itself.
#include <array>
#include <string_view>

namespace zg {

constexpr int STAR_CHART_LINES = 47;

// Lines as printed from column 1, numbered on the right.
inline constexpr std::array<std::string_view, STAR_CHART_LINES> STAR_CHART_TEMPLATE = {
    "                               *   *   *   *   *",                                 // 1
    "                          *         270*DEG         *",                            // 2
    "                       *     CAPRICORN * SAGITTARIUS   *",                         // 3
    "                    *             *    *    *             *",                      // 4
    "                 *   *       *                   *       *   *",                   // 5
    "              *  S    *   *            *            *   * S     *",                // 6
    "                U      *          j2       i2          *    C",                    // 7
    "           *   I    *          j1      *      i1          *   O    *",             // 8
    "              R          *  j3    j4       i4    i3  *          R",                // 9
    "        *    A  *              j5      *      i5              *   P   *",          // 10
    "            U         k2   *                       *   h2           I",            // 11
    "      *    Q *     k1            j6    *     i6           h1     *    O  *",       // 12
    "        * A     k3    k5     *                   *     h4    h3       *",          // 13
    "    *      *       k4             j7   *   i7             h5       *       *",     // 14
    "       S      *         k6     *               *     h6         *",                // 15
    "  *   E  *       *                     *                     *       *  L   *",    // 16
    "     C        l3    *      k7    *           *    h7      *    g3        I",       // 17
    "    S                  *               *               *                  B",      // 18
    " * I   *    l1   l5       *        *       *        *       g5   g1    *   R *",   // 19
    "  P                          *      *  *  *      *                          A",    // 20
    "*     *   l2   l4    l6        *  *         *  *        g6    g4   g2   *     *",  // 21
    "                         l7      *           *      g7",                           // 22
    "  0.0                           *             *                           180",    // 23
    "* * * *   *  *  *  *  *  *  *   *    EARTH    *   *  *  *  *  *  *  *   * * * *",  // 24
    "  DEG                           *             *                           DEG",    // 25
    "                         a7      *           *      f7",                           // 26
    "*     *   a2   a4    a6        *  *         *  *        f6    f4   f2   *   O *",  // 27
    "   A                         *      *  *  *      *                         G",     // 28
    " *  R  *    a1   a5       *        *       *        *       f5   f1    *  R  *",   // 29
    "     I                 *               *               *                 I",       // 30
    "      E       a3    *      b7    *           *    e7      *    f3       V",        // 31
    "  *    S *       *                     *                     *       *      *",    // 32
    "              *         b6     *               *     e6         *",                // 33
    "    *      *       b4             c7   *   d7             e5       *       *",     // 34
    "         *      b3    b5     *                   *     e4    e3       *",          // 35
    "      *    T *     b1            c6    *     d6           e1     *       *",       // 36
    "            A         b2   *                       *   e2",                        // 37
    "        *    U  *              c5      *      d5              *       *",          // 38
    "              R          *  c3    c4       d4    d3  *          0",                // 39
    "           *   U    *          c1      *      d1          *   E    *",             // 40
    "                S      *          c2       d2          *    L",                    // 41
    "              *       *   *            *            *   *       *",                // 42
    "                 *   *       *                   *       *   *",                   // 43
    "                    *             *    *    *             *",                      // 44
    "                       *   GEMINI      *    CANCER     *",                         // 45
    "                          *          90*DEG         *",                            // 46
    "                               *   *   *   *   *",                                 // 47
};

}  // namespace zg
