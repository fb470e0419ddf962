// Placeholder so that the back-end library always has a source.
namespace zg {}
