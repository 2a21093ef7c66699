#include "storage/LogPracy.h"

namespace kantrix {

// Placeholder until the writer is built: keeps the interface linkable.
LogPracy::LogPracy(StanProcesora& stan, const PamiecMikroprogramu& pm, Zegar& zegar)
    : stan_(stan), pm_(pm), zegar_(zegar) {}

void LogPracy::DodajDoLogu(int, std::string_view) {}

} // namespace kantrix
