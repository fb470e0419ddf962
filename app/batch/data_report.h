#pragma once
// The reports that are data or drawings instead of printed pages.
namespace zg {

enum class DataReport {
  NONE,       // a printed report, or the reading on the screen
  POSITIONS,  // the figures of the data page, CSV or JSON
  ASPECTS,    // the major aspects, CSV or JSON
  WHEEL,      // the chart wheel drawn as SVG, PNG or PDF
};

}  // namespace zg
