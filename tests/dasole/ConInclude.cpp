#include <vector>

namespace {
namespace SPAZIO_PROVA {

int Due() { return static_cast<int>(std::vector<int>(2).size()); }

}  // namespace SPAZIO_PROVA
}  // namespace
