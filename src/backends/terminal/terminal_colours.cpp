/*
 * Packs a foreground and a background into one curses pair number and unpacks it again.
 * LookOfCell() and LookOfMargin() choose pairs and ColoursOfPair() gives the colours to set them
 * up with, so all three must share one layout and be given the same depth. LookWithoutColour()
 * stands apart and uses attributes alone.
 */
#include "backends/terminal/terminal_colours.h"

namespace zg {
namespace {

constexpr int BLUE_BIT = 1;
constexpr int RED_BIT = 4;
constexpr int BRIGHT_BIT = 8;
constexpr int LOW_COLOURS = 8;   // colours 0-7, every background
constexpr int ALL_COLOURS = 16;  // colours 0-15
constexpr int WHITE = 7;         // the foreground of pair 0
// Flipping the foreground's low bits puts white on black (pair 0) first.
constexpr int PAIR_ORDER_FLIP = WHITE;
constexpr int CELL_PAIRS_SIXTEEN = LOW_COLOURS * ALL_COLOURS;
constexpr int CELL_PAIRS_EIGHT = LOW_COLOURS * LOW_COLOURS;
constexpr int BRIGHT_MARGIN_PAIRS = LOW_COLOURS;

constexpr int BLACK = 0;
constexpr int GREEN = 2;
constexpr int RED = 4;
constexpr int BROWN = 6;  // yellow without its bright bit

int ColoursPerBackground(ColourDepth depth) {
  return depth == ColourDepth::SIXTEEN ? ALL_COLOURS : LOW_COLOURS;
}

}  // namespace

int PairsUsed(ColourDepth depth) {
  switch (depth) {
    case ColourDepth::SIXTEEN:
      return CELL_PAIRS_SIXTEEN + BRIGHT_MARGIN_PAIRS;
    case ColourDepth::EIGHT:
      return CELL_PAIRS_EIGHT;
    case ColourDepth::NONE:
      break;
  }
  return 0;
}

ColourDepth ChooseColourDepth(bool hasColours, int colours, int colourPairs) {
  if (!hasColours || colours < LOW_COLOURS || colourPairs < PairsUsed(ColourDepth::EIGHT)) {
    return ColourDepth::NONE;
  }
  // Both limits count: 256 colours with only 64 pairs still give EIGHT, as SIXTEEN needs 128 + 8 =
  // 136.
  if (colours >= ALL_COLOURS && colourPairs >= PairsUsed(ColourDepth::SIXTEEN))
    return ColourDepth::SIXTEEN;
  return ColourDepth::EIGHT;
}

int CursesColour(int pcColour) {
  const int swapped = pcColour & ~(BLUE_BIT | RED_BIT);
  return swapped | ((pcColour & BLUE_BIT) != 0 ? RED_BIT : 0) |
         ((pcColour & RED_BIT) != 0 ? BLUE_BIT : 0);
}

CellLook LookOfCell(int foreground, int background, ColourDepth depth) {
  const bool bright = (foreground & BRIGHT_BIT) != 0;
  if (depth == ColourDepth::NONE) return {0, bright};
  const int perBackground = ColoursPerBackground(depth);
  const int shown = depth == ColourDepth::SIXTEEN ? foreground : foreground % LOW_COLOURS;
  // Yellow (14) on blue (1) with sixteen colours: 1 * 16 + (14 ^ 7) = 25. With eight, 14 becomes 6
  // and the pair is 1 * 8 + (6 ^ 7) = 9, in bold.
  const int pair = (background % LOW_COLOURS) * perBackground + (shown ^ PAIR_ORDER_FLIP);
  return {pair, depth == ColourDepth::EIGHT && bright};
}

bool NoColourAsked(const char* noColour) { return noColour != nullptr && *noColour != '\0'; }

CellLook LookWithoutColour(int foreground, int background) {
  const int base = foreground % LOW_COLOURS;
  const bool plain = base == BLACK || base == GREEN || base == WHITE;
  CellLook look{0, (foreground & BRIGHT_BIT) != 0 || !plain};
  look.reverse = background % LOW_COLOURS != BLACK || base == RED;
  // The whole foreground is compared, so bright blue (9) on blue (1) stays visible.
  look.hidden = foreground == background % LOW_COLOURS;
  look.underline = base == BROWN && !look.hidden;
  return look;
}

CellLook LookOfMargin(int border, ColourDepth depth) {
  if (depth == ColourDepth::SIXTEEN && (border & BRIGHT_BIT) != 0) {
    // Cell pairs have only backgrounds 0-7, so bright borders use the pairs after them: border 9
    // gives 128 + 1 = 129.
    return {CELL_PAIRS_SIXTEEN + border % LOW_COLOURS, false};
  }
  // Blanks in a pair whose background is the border colour.
  const int low = border % LOW_COLOURS;
  return {LookOfCell(low, low, depth).pair, false};
}

PairColours ColoursOfPair(int pair, ColourDepth depth) {
  if (depth == ColourDepth::SIXTEEN && pair >= CELL_PAIRS_SIXTEEN) {
    const int bright = CursesColour(pair - CELL_PAIRS_SIXTEEN + BRIGHT_BIT);
    return {bright, bright};
  }
  const int perBackground = ColoursPerBackground(depth);
  // Undoes LookOfCell(): with sixteen colours, pair 25 gives (25 % 16) ^ 7 = 14 on 25 / 16 = 1,
  // which are curses colours 11 and 4.
  const int foreground = (pair % perBackground) ^ PAIR_ORDER_FLIP;
  return {CursesColour(foreground), CursesColour(pair / perBackground)};
}

}  // namespace zg
