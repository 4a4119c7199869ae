// Compiles after ConInclude.cpp in a batch, which brought <vector> in.

namespace {
namespace SPAZIO_PROVA {

int Tre() { return static_cast<int>(std::vector<int>(3).size()); }

}  // namespace SPAZIO_PROVA
}  // namespace
