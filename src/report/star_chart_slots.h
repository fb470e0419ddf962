#pragma once
// Where the star chart draws each sign's slots: the line and column of every
// marker of the template, found in the template itself so that the drawing and
// the table can never disagree.
#include <array>

#include "astro/ephemeris.h"
#include "report/star_chart_template.h"

namespace zg {

// Slots 1..7 of a sign are drawn; bodies in slots 8..10 appear nowhere in the chart.
constexpr int DRAWN_SLOTS = 7;
// A marker is the sign's letter (a Aries .. l Pisces) and the slot's digit.
constexpr char FIRST_SIGN_MARKER = 'a';
constexpr char FIRST_SLOT_MARKER = '1';

// Chart line 1..47 and column of the first character of a code; 0 when unset.
struct ChartPosition {
  int line = 0;
  int column = 0;
  bool operator==(const ChartPosition&) const = default;
};

// Index [sign 1..12][slot 1..7]; row and column 0 are unused.
using ChartSlotTable = std::array<std::array<ChartPosition, DRAWN_SLOTS + 1>, SIGN_COUNT + 1>;

constexpr bool IsSlotMarker(std::string_view line, std::size_t at) {
  return at + 1 < line.size() && line[at] >= FIRST_SIGN_MARKER &&
         line[at] < FIRST_SIGN_MARKER + SIGN_COUNT && line[at + 1] >= FIRST_SLOT_MARKER &&
         line[at + 1] < FIRST_SLOT_MARKER + DRAWN_SLOTS;
}

constexpr ChartSlotTable FindChartSlots() {
  ChartSlotTable slots{};
  for (int line = 1; line <= STAR_CHART_LINES; ++line) {
    std::string_view text = STAR_CHART_TEMPLATE[line - 1];
    for (std::size_t at = 0; at < text.size(); ++at) {
      if (!IsSlotMarker(text, at)) continue;
      int sign = text[at] - FIRST_SIGN_MARKER + 1;
      int slot = text[at + 1] - FIRST_SLOT_MARKER + 1;
      slots[sign][slot] = {line, static_cast<int>(at) + 1};
    }
  }
  return slots;
}

inline constexpr ChartSlotTable STAR_CHART_SLOTS = FindChartSlots();

constexpr bool EverySlotDrawn() {
  for (int sign = 1; sign <= SIGN_COUNT; ++sign) {
    for (int slot = 1; slot <= DRAWN_SLOTS; ++slot) {
      if (STAR_CHART_SLOTS[sign][slot].line == 0) return false;
    }
  }
  return true;
}
static_assert(EverySlotDrawn(), "the chart template lacks a slot marker");

// The slots drawn on one chart line, left to right as the template has them.
struct LineSlot {
  int sign = 0;
  int slot = 0;
  int column = 0;
};
constexpr int MOST_SLOTS_ON_A_LINE = 8;
struct ChartLineSlots {
  std::array<LineSlot, MOST_SLOTS_ON_A_LINE> slots{};
  int count = 0;
};
// Index [line 1..47]; entry 0 is unused.
using ChartLineTable = std::array<ChartLineSlots, STAR_CHART_LINES + 1>;

constexpr ChartLineTable FindLineSlots() {
  ChartLineTable lines{};
  for (int line = 1; line <= STAR_CHART_LINES; ++line) {
    std::string_view text = STAR_CHART_TEMPLATE[line - 1];
    for (std::size_t at = 0; at < text.size(); ++at) {
      if (!IsSlotMarker(text, at)) continue;
      ChartLineSlots& onLine = lines[line];
      if (onLine.count == MOST_SLOTS_ON_A_LINE) throw "a chart line has too many slots";
      onLine.slots[onLine.count++] = {text[at] - FIRST_SIGN_MARKER + 1,
                                      text[at + 1] - FIRST_SLOT_MARKER + 1,
                                      static_cast<int>(at) + 1};
    }
  }
  return lines;
}

// Each line knows its slots, so that drawing a line looks at those alone.
inline constexpr ChartLineTable STAR_CHART_LINE_SLOTS = FindLineSlots();

}  // namespace zg
