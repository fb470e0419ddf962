#pragma once
// How the PC's sixteen text colours are shown with curses colour pairs.  Pure
// arithmetic, kept apart from the curses calls so that it can be tested.
namespace zg {

enum class ColourDepth { NONE, EIGHT, SIXTEEN };

// Sixteen colours need the 8 x 16 cell pairs and 8 pairs for bright margins.
ColourDepth ChooseColourDepth(bool hasColours, int colours, int colourPairs);

// The curses colour of a PC colour 0-15: the PC has blue in bit 0 and red in bit
// 2, curses the other way round; bit 3 (bright) stays.
int CursesColour(int pcColour);

struct CellLook {
  int pair;                // curses colour pair
  bool bold;               // bright colours on a terminal with eight
  bool reverse = false;    // without colours: a coloured background, or an error
  bool hidden = false;     // without colours: text in its background's colour
  bool underline = false;  // without colours: yellow, the headings and answers
};

// Pair 0 is white on black (set as the terminal's default colours), so that the
// 64 pairs of an eight-colour terminal are enough.
CellLook LookOfCell(int foreground, int background, ColourDepth depth);
// NO_COLOR set and not empty asks for the terminal's default colours.
bool NoColourAsked(const char* noColour);

// A cell in the terminal's default colours, where colour alone said something:
// bright text bold, text in any colour but the plain ones (black, green, light
// grey) bold as well, yellow (headings and answers, set beside bold text in
// another colour) also underlined, red (errors, warnings) and coloured
// backgrounds in reverse video, and text in the colour of its background still
// unseen.
CellLook LookWithoutColour(int foreground, int background);

// The margin around the screen: blanks in the border colour.
CellLook LookOfMargin(int border, ColourDepth depth);

// Pairs 1 to PairsUsed() - 1 must be set up with ColoursOfPair().
int PairsUsed(ColourDepth depth);

struct PairColours {
  int foreground;  // curses colour numbers
  int background;
};
PairColours ColoursOfPair(int pair, ColourDepth depth);

}  // namespace zg
