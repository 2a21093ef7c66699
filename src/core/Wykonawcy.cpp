// The executors of the microinstruction fields.
#include "core/DziennikPracy.h"
#include "core/Procesor.h"
#include "core/WidokBezEkranu.h"
#include "core/WidokProcesora.h"

#include <charconv>
#include <string>

namespace kantrix {

using namespace kod;

namespace {

// Bit 15, the two's-complement sign. The shifts ALA and ARA also OR it back into their result.
constexpr std::uint16_t Znak = 0x8000;

bool Ujemne(std::uint16_t w) {
    return (w & Znak) != 0;
}

// Overflow of x + y = s and of x - y = s on 16-bit words.
bool NadmiarDodawania(std::uint16_t x, std::uint16_t y, std::uint16_t s) {
    // Only operands of the same sign can overflow a sum, and then the result has the other sign:
    // 0x7FFF + 1 = 0x8000 turns two positive words into a negative one.
    return Ujemne(x) == Ujemne(y) && Ujemne(s) != Ujemne(x);
}
bool NadmiarOdejmowania(std::uint16_t x, std::uint16_t y, std::uint16_t s) {
    // A difference can overflow only when the signs differ: 0x8000 - 1 = 0x7FFF takes a positive
    // word from a negative one and ends positive.
    return Ujemne(x) != Ujemne(y) && Ujemne(s) != Ujemne(x);
}

std::uint16_t Slowo(std::int16_t r) {
    // Same bits, no sign: -1 becomes 0xFFFF. Right shifts of the result bring in zeros, which the
    // field extraction and the logical shifts below depend on.
    return static_cast<std::uint16_t>(r);
}

// The top five bits of an instruction word, 0 to 31: 0x9A05 gives 19. Zero marks the extended
// form, whose code sits in bits 10 to 7 (see AdresOPC).
int OP(std::int16_t rr) {
    return Slowo(rr) >> 11;
}

// The log lines of a register that left its range: the text with the value,
// then a line break. Out of line, so that the range checks, run on every
// cycle, keep no text buffer of their own.
[[gnu::noinline]] void LogujWartoscPozaZakresem(DziennikPracy& log, std::string_view poczatek, int wartosc) {
    if (!log.LogWlaczony) return;
    // The prefix is copied without a length check, so it must leave room in these 80 bytes for the
    // number. UTF-8 letters such as "ą" take two bytes each.
    char tekst[80];
    poczatek.copy(tekst, poczatek.size());
    // to_chars writes no terminating zero, so the length of the line comes from the pointer it
    // returns.
    char* koniec = std::to_chars(tekst + poczatek.size(), tekst + sizeof(tekst), wartosc).ptr;
    log.DodajDoLogu(wiersz::Tekst, std::string_view(tekst, static_cast<std::size_t>(koniec - tekst)));
    log.DodajDoLogu(wiersz::NowyWiersz, "");
}

} // namespace

// ---------------------------------------------------------------------------
// Transfers.

template <class W> void ProcesorZWidokiem<W>::LimitLR() {
    // Works on the value already stored in LR, so callers store first, then limit, then update the
    // box: 300 is logged as 300 and becomes 44.
    const int lr = stan_[rej::LR];
    if (lr > 255) {
        LogujWartoscPozaZakresem(log_, "Rejestr LR=LR mod 256 !!! - przed operacją był równy ", lr);
        Ustaw(rej::LR, lr % 256);
    }
}

// D2 (phase 6) and D3 (phase 7): entries 1 to 11 are shared, 12 to 14 are D3's.
template <class W> void ProcesorZWidokiem<W>::WykonajD23(int pole, int indeks) {
    Protokol(pole, indeks, pole);
    StanProcesora& s = stan_;
    // Most entries copy this word; OXE, NSI, IAS and SGN ignore it and work from registers
    // instead.
    const std::int16_t bus = s[rej::BUS];
    // Each case names its register, so that its update keeps only that
    // register's path.
    switch (indeks) {
    case d3::ILR:
        s[rej::LR] = bus;
        LimitLR();
        AktualizujRejestr(rej::LR);
        break;
    case d3::IX:
        s[rej::X] = bus;
        AktualizujRejestr(rej::X);
        break;
    case d3::IBE:
        s[rej::RALU] = bus;
        AktualizujRejestr(rej::RALU);
        break;
    case d3::IRI:
        s[rej::RI] = bus;
        AktualizujRejestr(rej::RI);
        break;
    case d3::IBI:
        s[rej::RAE] = bus;
        AktualizujRejestr(rej::RAE);
        break;
    case d3::IA:
        s[rej::A] = bus;
        AktualizujRejestr(rej::A);
        break;
    case d3::IMQ:
        s[rej::MQ] = bus;
        AktualizujRejestr(rej::MQ);
        break;
    case d3::OXE:
        s[rej::RALU] = s[rej::X];
        AktualizujRejestr(rej::RALU);
        break;
    // Stepping on from 255 stores 256, which LimitLR logs and wraps to 0 before the box is
    // updated.
    case d3::NSI:
        Ustaw(rej::LR, s[rej::LR] + 1);
        LimitLR();
        AktualizujRejestr(rej::LR);
        break;
    case d3::IAS:
        s[rej::ZNAK] = Ujemne(Slowo(s[rej::A])) ? 1 : 0;
        AktualizujRejestr(rej::ZNAK);
        break;
    case d3::SGN:
        s[rej::ZNAK] = Ujemne(Slowo(s[rej::X])) ? 1 : 0;
        AktualizujRejestr(rej::ZNAK);
        break;
    default:
        // Entries past the shared ones do nothing more for D2, although Protokol has already run
        // for them.
        if (pole != pole::D3) return;
        if (indeks == d3::IRR) {
            s[rej::RR] = bus;
            const std::uint16_t w = Slowo(bus);
            if (OP(bus) != 0) {
                s[rej::RR_X] = (w >> 10) & 1;
                s[rej::RR_S] = (w >> 9) & 1;
                s[rej::RR_I] = (w >> 8) & 1;
            } else {
                s[rej::RR_X] = 0;
                s[rej::RR_S] = 0;
                s[rej::RR_I] = 1;
            }
            AktualizujRejestr(rej::RR);
        } else if (indeks == d3::IRBP || indeks == d3::SRBP) {
            s[rej::RBP] = bus;
            AktualizujRejestr(rej::RBP);
        }
        break;
    }
}

// An executor that may stop before its end goes on, when called again, from
// the part podkrok_ names (0: from the start); each part sets the next part
// before the call that may stop.

template <class W> void ProcesorZWidokiem<W>::OdczytPamieci() {
    if (podkrok_ == 0) {
        stan_.AktywnoscFazy = true;
        Ustaw(rej::IA, 1);
        AktualizujRejestr(rej::IA);
        // The mask keeps the address within 0 to 255, whatever the upper bits of RAP hold. The
        // word is fetched in part 0 only, so a resumed call does not read memory again.
        stan_[rej::RBP] = pao_.CzytajSlowo(stan_[rej::RAP] & 255);
        podkrok_ = 1;
        AktualizujRejestr(rej::RBP);
        if (Zatrzymany()) return;
    }
    if (podkrok_ == 1) {
        // Already 2 while the clock pause lasts: the resumed call skips both parts and goes
        // straight to clearing IA.
        podkrok_ = 2;
        Takt();
        if (Zatrzymany()) return;
    }
    // The executors share podkrok_, so it must be back at 0 on completion; otherwise the next one
    // would start in its middle.
    podkrok_ = 0;
    Ustaw(rej::IA, 0);
    AktualizujRejestr(rej::IA);
}

// Mirrors OdczytPamieci with a single stopping point, the clock pause: RBP is the source here, so
// its box needs no update. IA stays 1 throughout the pause and drops only when the executor is
// resumed.
template <class W> void ProcesorZWidokiem<W>::ZapisPamieci() {
    if (podkrok_ == 0) {
        stan_.AktywnoscFazy = true;
        Ustaw(rej::IA, 1);
        AktualizujRejestr(rej::IA);
        // Done before the pause and guarded by part 0, so the word is written once however often
        // the executor is entered.
        pao_.ZapiszSlowo(stan_[rej::RAP] & 255, stan_[rej::RBP]);
        podkrok_ = 1;
        Takt();
        if (Zatrzymany()) return;
    }
    podkrok_ = 0;
    Ustaw(rej::IA, 0);
    AktualizujRejestr(rej::IA);
}

// ---------------------------------------------------------------------------
// ALU and shifts.

template <class W> void ProcesorZWidokiem<W>::WykonajALU(int indeks) {
    // Resumed after the stop at the ALU box: the result and OFF are already stored, so only the
    // sign is left. Going through the whole body would call Protokol a second time.
    if (podkrok_ == 1) {
        podkrok_ = 0;
        ZnakALU();
        return;
    }
    Protokol(pole::ALU, indeks, pole::ALU);
    StanProcesora& s = stan_;
    const std::uint16_t a = Slowo(s[rej::LALU]), b = Slowo(s[rej::RALU]);
    std::uint16_t w = 0;
    // Only operations built on dodaj and odejmij set this to 0 or 1. Logic, copies, constants and
    // the negations CMX and CMA leave OFF as an earlier operation left it.
    int off = -1; // -1: OFF unchanged
    auto dodaj = [&](std::uint16_t x, std::uint16_t y) {
        // The operands are added as int and cut back to 16 bits: 0x7FFF + 1 gives w = 0x8000 and
        // off = 1, while 0xFFFF + 1 gives w = 0 and off = 0, since a carry is not a signed
        // overflow.
        w = static_cast<std::uint16_t>(x + y);
        off = NadmiarDodawania(x, y, w);
    };
    auto odejmij = [&](std::uint16_t x, std::uint16_t y) {
        w = static_cast<std::uint16_t>(x - y);
        off = NadmiarOdejmowania(x, y, w);
    };
    switch (indeks) {
    case alu::ADS: dodaj(a, b); break;
    case alu::SUS: odejmij(a, b); break;
    // Two's-complement negation of the right operand: 5 becomes 0xFFFB, that is -5. CMA does the
    // same with the left one.
    case alu::CMX: w = static_cast<std::uint16_t>(~b + 1); break;
    case alu::CMA: w = static_cast<std::uint16_t>(~a + 1); break;
    case alu::OR: w = a | b; break;
    case alu::AND: w = a & b; break;
    case alu::EOR: w = a ^ b; break;
    case alu::NOTL: w = static_cast<std::uint16_t>(~a); break;
    case alu::NOTR: w = static_cast<std::uint16_t>(~b); break;
    case alu::L: w = a; break;
    case alu::R: w = b; break;
    case alu::INCL: dodaj(a, 1); break;
    case alu::INLK: dodaj(1, b); break;
    case alu::DECL: odejmij(a, 1); break;
    case alu::DELK: odejmij(b, 1); break;
    case alu::ONE: w = 1; break;
    case alu::ZERO: w = 0; break;
    default: return;
    }
    if (off >= 0) {
        Ustaw(rej::OFF, off);
        AktualizujRejestr(rej::OFF);
    }
    s[rej::ALU] = static_cast<std::int16_t>(w);
    // Set before the update that may stop, so that the next call enters at the sign step.
    podkrok_ = 1;
    AktualizujRejestr(rej::ALU);
    if (Zatrzymany()) return;
    podkrok_ = 0;
    ZnakALU();
}

template <class W> void ProcesorZWidokiem<W>::ZnakALU() {
    // Taken from the stored ALU register rather than from a local, because this step may run in a
    // later call than the computation.
    Ustaw(rej::ZNAK, Ujemne(Slowo(stan_[rej::ALU])) ? 1 : 0);
    AktualizujRejestr(rej::ZNAK);
}

template <class W> void ProcesorZWidokiem<W>::WykonajPrzesuniecie(int indeks) {
    if (podkrok_ != 0) {
        // Called again after A's question (1) or after MQ's (2).
        const bool mq = podkrok_ == 1 && (indeks == przes::LRQ || indeks == przes::LLQ);
        // Cleared first: for every shift but LRQ and LLQ, and after the MQ stop, nothing is left
        // to do and the executor is finished.
        podkrok_ = 0;
        if (mq) {
            // A is already shifted at this point, so the new MQ can no longer be derived from it;
            // the word saved before the stop is used.
            stan_[rej::MQ] = odlozone_;
            podkrok_ = 2;
            AktualizujRejestr(rej::MQ);
            if (Zatrzymany()) return;
            podkrok_ = 0;
        }
        return;
    }
    Protokol(pole::Przesuniecie, indeks, pole::D2);
    StanProcesora& s = stan_;
    // Both old words are taken before either register changes, because the double shifts move a
    // bit from one into the other.
    const std::uint16_t a = Slowo(s[rej::A]), mq = Slowo(s[rej::MQ]);
    std::uint16_t na = a, nmq = mq;
    switch (indeks) {
    // The old sign is ORed back in, so a negative word stays negative: 0x8001 gives 0x8002. ARA
    // likewise turns 0x8004 into 0xC002.
    case przes::ALA: na = static_cast<std::uint16_t>((a << 1) | (a & Znak)); break;
    case przes::ARA: na = static_cast<std::uint16_t>((a >> 1) | (a & Znak)); break;
    // A and MQ shift right as one 32-bit word with A on top; A's lowest bit enters MQ at bit 15. A
    // = 3, MQ = 0 gives A = 1, MQ = 0x8000.
    case przes::LRQ:
        na = a >> 1;
        nmq = static_cast<std::uint16_t>((mq >> 1) | ((a & 1) << 15));
        break;
    // The reverse direction: MQ's top bit enters A at bit 0. A = 1, MQ = 0x8000 gives A = 3, MQ =
    // 0.
    case przes::LLQ:
        na = static_cast<std::uint16_t>((a << 1) | (mq >> 15));
        nmq = static_cast<std::uint16_t>(mq << 1);
        break;
    case przes::LLA: na = static_cast<std::uint16_t>(a << 1); break;
    case przes::LRA: na = a >> 1; break;
    // A rotation: the bit leaving at the top returns at the bottom, so 0x8001 becomes 0x0003.
    case przes::LCA: na = static_cast<std::uint16_t>((a << 1) | (a >> 15)); break;
    default: return;
    }
    s[rej::A] = static_cast<std::int16_t>(na);
    // Saved before A's update may stop, for the call that resumes. Only LRQ and LLQ use it.
    odlozone_ = static_cast<std::int16_t>(nmq);
    podkrok_ = 1;
    AktualizujRejestr(rej::A);
    if (Zatrzymany()) return;
    podkrok_ = 0;
    if (indeks == przes::LRQ || indeks == przes::LLQ) {
        s[rej::MQ] = static_cast<std::int16_t>(nmq);
        podkrok_ = 2;
        AktualizujRejestr(rej::MQ);
        if (Zatrzymany()) return;
        podkrok_ = 0;
    }
}

// ---------------------------------------------------------------------------
// Control fields.

template <class W> void ProcesorZWidokiem<W>::WykonajC1(int indeks) {
    Protokol(pole::C1, indeks, pole::C1);
    switch (indeks) {
    case c1::CWC:
    case c1::RRC:
        Ustaw(rej::MAV, 0);
        AktualizujRejestr(rej::MAV);
        break;
    case c1::MUL:
        // LK is the counter that DLK lowers and TLK compares with 0; MUL starts it at 16, DIV at
        // 15.
        Ustaw(rej::LK, 16);
        AktualizujRejestr(rej::LK);
        break;
    case c1::DIV:
        Ustaw(rej::LK, 15);
        AktualizujRejestr(rej::LK);
        break;
    default: break;
    }
}

template <class W> void ProcesorZWidokiem<W>::WykonajC2(int indeks) {
    Protokol(pole::C2, indeks, pole::C2);
    StanProcesora& s = stan_;
    switch (indeks) {
    case c2::DLK:
        Ustaw(rej::LK, (s[rej::LK] - 1) % 127);
        AktualizujRejestr(rej::LK);
        break;
    case c2::SOFF:
    case c2::ROFF:
        Ustaw(rej::OFF, indeks == c2::SOFF ? 1 : 0);
        AktualizujRejestr(rej::OFF);
        break;
    case c2::SXRO:
    case c2::RXRO:
        Ustaw(rej::XRO, indeks == c2::SXRO ? 1 : 0);
        AktualizujRejestr(rej::XRO);
        break;
    case c2::DRI:
        Ustaw(rej::RI, s[rej::RI] - 1);
        AktualizujRejestr(rej::RI);
        break;
    case c2::AQ16:
        // Bit 0 of MQ becomes the inverse of A's sign, the other bits stay: MQ = 7 becomes 6 when
        // A is negative, MQ = 6 becomes 7 when A is zero or positive.
        Ustaw(rej::MQ, Ujemne(Slowo(s[rej::A])) ? (Slowo(s[rej::MQ]) & 0xFFFE) : (Slowo(s[rej::MQ]) | 1));
        AktualizujRejestr(rej::MQ);
        break;
    case c2::RINT:
        Ustaw(rej::INT, 0);
        AktualizujRejestr(rej::INT);
        break;
    default: break; // RA, RMQ, ENI, OPC, CEA: the cycle acts
    }
}

template <class W> int ProcesorZWidokiem<W>::AdresOPC() const {
    const std::uint16_t rr = Slowo(stan_[rej::RR]);
    const int op = rr >> 11;
    // Plain codes give 1 to 31, extended ones 32 to 47, so the two ranges never meet: 0x0180 has
    // code zero and 3 in bits 10 to 7, giving 35.
    return op != 0 ? op : ((rr >> 7) & 15) + 32;
}

template <class W> void ProcesorZWidokiem<W>::AdresEfektywny() {
    // Parts 2 to 6 fall to the default, so a resumed call never runs the adder step again; that
    // step itself moves podkrok_ to 2.
    switch (podkrok_) {
    case 0:
        podkrok_ = 1;
        Takt();
        if (Zatrzymany()) return;
        [[fallthrough]];
    case 1: AdresEfektywnySumator(); break;
    default: break;
    }
    // l, r and aa each may ask; then the pause with the adder shown.
    if (podkrok_ == 2) {
        podkrok_ = 3;
        AktualizujRejestr(rej::l);
        if (Zatrzymany()) return;
    }
    if (podkrok_ == 3) {
        podkrok_ = 4;
        AktualizujRejestr(rej::r);
        if (Zatrzymany()) return;
    }
    if (podkrok_ == 4) {
        podkrok_ = 5;
        AktualizujRejestr(rej::aa);
        if (Zatrzymany()) return;
    }
    if (podkrok_ == 5) {
        // Part 6 has no block of its own: after this pause the call drops through to hiding the
        // adder.
        podkrok_ = 6;
        Takt();
        if (Zatrzymany()) return;
    }
    podkrok_ = 0;
    widok_->PokazSumator(false);
}

template <class W> void ProcesorZWidokiem<W>::AdresEfektywnySumator() {
    StanProcesora& s = stan_;
    widok_->PokazSumator(true);
    const std::uint16_t rr = Slowo(s[rej::RR]);
    const bool x = s[rej::RR_X] == 1, sw = s[rej::RR_S] == 1;
    if (x && sw) {
        Ustaw(rej::XRO, 1);
        AktualizujRejestr(rej::XRO);
    } else {
        // With a non-zero operation code the address part is the low 8 bits; in the extended form
        // bit 7 belongs to the code, so only 7 bits remain.
        Ustaw(rej::l, OP(s[rej::RR]) != 0 ? (rr & 255) : (rr & 127));
    }
    // X alone adds RI, S alone adds LR; otherwise the second term is 0.
    if (x && !sw)
        s[rej::r] = s[rej::RI];
    else if (sw && !x)
        s[rej::r] = s[rej::LR];
    else
        s[rej::r] = 0;
    Ustaw(rej::aa, s[rej::l] + s[rej::r]);
    // The address wraps and XRO, which TRIO tests, records it: l = 200, r = 100 gives 300, so aa =
    // 44 and XRO = 1.
    if (s[rej::aa] > 255) {
        Ustaw(rej::aa, s[rej::aa] % 256);
        Ustaw(rej::XRO, 1);
        AktualizujRejestr(rej::XRO);
    }
    // RR, LR and RI were only read here, so their updates run with both switches off. Both end up
    // true, whatever they were before, and the line break is logged before LogujWartosci is turned
    // on again.
    s.SprawdzanieWlaczone = false;
    s.LogujWartosci = false;
    AktualizujRejestr(rej::RR);
    AktualizujRejestr(rej::LR);
    AktualizujRejestr(rej::RI);
    s.SprawdzanieWlaczone = true;
    Loguj(wiersz::NowyWiersz, "");
    s.LogujWartosci = true;
    podkrok_ = 2;
}

template <class W> void ProcesorZWidokiem<W>::LimitRAPS() {
    const int raps = stan_[rej::RAPS];
    // Unlike LR, RAPS does not wrap: 256 is logged, then held at 255, with a signal.
    if (raps > 255) {
        LogujWartoscPozaZakresem(log_, "Rejestr RAPS=255 !!! - teraz wynosiłby ", raps);
        Ustaw(rej::RAPS, 255);
        widok_->Sygnal(4);
    }
}

template <class W> void ProcesorZWidokiem<W>::WykonajTest(const Przebieg& p) {
    StanProcesora& s = stan_;
    if (podkrok_ == 0) {
        WybierzNastepny(p);
        // Still 0 means an ordinary choice, already complete. WybierzNastepny sets 1 only when
        // TINT takes an interrupt.
        if (podkrok_ == 0) return;
    }
    // The interrupt's jump: RAP and RAPS each may ask.
    if (podkrok_ == 1) {
        podkrok_ = 2;
        AktualizujRejestr(rej::RAP);
        if (Zatrzymany()) return;
    }
    if (podkrok_ == 2) {
        podkrok_ = 3;
        AktualizujRejestr(rej::RAPS);
        if (Zatrzymany()) return;
    }
    podkrok_ = 0;
    if (p.m[pole::C1] == C1_END && s[rej::RAPS] == staryRAPS_ + 1) Ustaw(rej::RAPS, 0);
}

// Inline in WykonajTest, its only caller.
template <class W> [[gnu::always_inline]] inline void ProcesorZWidokiem<W>::WybierzNastepny(const Przebieg& p) {
    StanProcesora& s = stan_;
    const int test = p.m[pole::TEST];
    const int na = p.m[pole::NA];
    if (test != 0) Protokol(pole::TEST, test, pole::TEST);
    // Also kept in a member, because the interrupt path may stop and need the old row in a later
    // call, when this local is gone.
    const int stary = staryRAPS_ = s[rej::RAPS];
    // RAPS is set in int so that continuing from 255 can reach the limit.
    // dalej: the next row when the condition holds, else NA.
    auto wybierz = [&](bool dalej) { return dalej ? stary + 1 : na; };
    const std::int16_t a = s[rej::A], ri = s[rej::RI], lk = s[rej::LK];
    int nastepny = stary + 1;
    bool zLimitem = true;
    switch (test) {
    case test::UNB:
        nastepny = na;
        // UNB is the one test whose target skips the range check below.
        zLimitem = false;
        break;
    case test::TINT:
        // All three registers get their values before any box is updated, so a stop finds the jump
        // complete. The return skips the limit and the END handling below.
        if (s[rej::INT] == 1) {
            Ustaw(rej::RAPS, 254);
            Ustaw(rej::INT, 0);
            Ustaw(rej::RAP, 255);
            AktualizujRejestr(rej::INT);
            podkrok_ = 1; // RAP and RAPS are shown next
            return;
        }
        // Without an interrupt, NA = 0 means the next row and anything else is a jump: from row
        // 40, NA = 0 gives 41 and NA = 12 gives 12.
        nastepny = wybierz(na == 0);
        break;
    case test::TIND: nastepny = s[rej::RR_I] == 0 ? OP(s[rej::RR]) : wybierz(na == 0); break;
    case test::TAS: nastepny = wybierz(a < 0); break;
    case test::TXS: nastepny = wybierz(ri < 0); break;
    case test::TQ15: nastepny = wybierz((s[rej::MQ] & 1) == 1); break;
    // C1 reverses the sense: under SHT the next row follows while LK is not 0, otherwise only once
    // LK is 0, so NA can then lead back to the start of a loop.
    case test::TLK: nastepny = wybierz(p.m[pole::C1] == c1::SHT ? lk != 0 : lk == 0); break;
    case test::TSD: nastepny = wybierz(s[rej::ZNAK] != 0); break;
    case test::TAO: nastepny = wybierz(s[rej::OFF] == 1); break;
    case test::TXP: nastepny = wybierz(ri > 0); break;
    case test::TXZ: {
        const int op = OP(s[rej::RR]);
        // The condition depends on the instruction in RR: code 19 goes on while RI is not 0, code
        // 21 while RI is negative, and any other code goes on regardless.
        nastepny = wybierz(op == 19 ? ri != 0 : op == 21 ? ri < 0 : true);
        break;
    }
    case test::TRIO: nastepny = wybierz(s[rej::XRO] != 0); break;
    case test::TAP: nastepny = wybierz(a > 0); break;
    case test::TAZ: nastepny = wybierz(a != 0); break;
    default: break;
    }
    // Stored before the check, because LimitRAPS reads and logs the register itself: going on from
    // 255 stores 256, which then becomes 255.
    Ustaw(rej::RAPS, nastepny);
    if (zLimitem && nastepny > 255) LimitRAPS();
    // END returns to row 0 only when the choice was the following row: from 17, 18 becomes 0,
    // while a jump to 30 stays.
    if (podkrok_ == 0 && p.m[pole::C1] == c1::END && s[rej::RAPS] == stary + 1) Ustaw(rej::RAPS, 0);
}

// The executors of both processor kinds (the class itself is instantiated
// in Procesor.cpp).
#define KANTRIX_WYKONAWCY(W)                                                                                 \
    template void ProcesorZWidokiem<W>::LimitLR();                                                           \
    template void ProcesorZWidokiem<W>::WykonajD23(int, int);                                                \
    template void ProcesorZWidokiem<W>::OdczytPamieci();                                                     \
    template void ProcesorZWidokiem<W>::ZapisPamieci();                                                      \
    template void ProcesorZWidokiem<W>::WykonajALU(int);                                                     \
    template void ProcesorZWidokiem<W>::ZnakALU();                                                           \
    template void ProcesorZWidokiem<W>::WykonajPrzesuniecie(int);                                            \
    template void ProcesorZWidokiem<W>::WykonajC1(int);                                                      \
    template void ProcesorZWidokiem<W>::WykonajC2(int);                                                      \
    template int ProcesorZWidokiem<W>::AdresOPC() const;                                                     \
    template void ProcesorZWidokiem<W>::AdresEfektywny();                                                    \
    template void ProcesorZWidokiem<W>::AdresEfektywnySumator();                                             \
    template void ProcesorZWidokiem<W>::LimitRAPS();                                                         \
    template void ProcesorZWidokiem<W>::WykonajTest(const ProcesorZWidokiem<W>::Przebieg&);
// The template bodies live in this .cpp, so each view type needs its line here and each executor
// called from elsewhere its entry in the macro; otherwise linking fails.
KANTRIX_WYKONAWCY(WidokProcesora)
KANTRIX_WYKONAWCY(WidokBezEkranu)
#undef KANTRIX_WYKONAWCY

} // namespace kantrix
