#pragma once
// What the parts of the work log writer share (internal to storage, no part
// of LogPracy.h): LogPracy.cpp builds the writer's tables and starts and
// ends its logs; SkladanieLogu.cpp composes the items of a run into the
// block; BlokiLogu.cpp carries text across a block end and writes the
// blocks, keeps what their store did not take and flushes; the block stores
// are in MagazynyBlokow.cpp.
#include <string_view>

namespace kantrix::log_pracy {

// The names of the fields as the field lines show them, by field number.
inline constexpr std::string_view NazwyPol[] = {"", "S1", "D1", "S2", "D2", "S3", "D3", "C1", "C2", "Test", "ALU"};

} // namespace kantrix::log_pracy
