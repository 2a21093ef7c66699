#pragma once
// The view operations the processor calls while it runs a microinstruction.
// The run window implements them; tests implement them with a recording view.
#include "core/TekstyWartosci.h"

#include <cstdint>
#include <cstring>
#include <string_view>

namespace kantrix {

// The text of a register box: "00FFh\          255" for a hexadecimal
// register, "5" for a decimal one, "500004000000h\" for RBPS. It is composed
// only when asked for, into a buffer of its own, so a view that never reads
// it costs nothing and reading it allocates nothing. The view must not keep
// the text beyond the call it was handed in.
class TekstRejestru {
public:
    static TekstRejestru Hex(std::int16_t wartosc) { return TekstRejestru(Rodzaj::Hex, wartosc); }
    static TekstRejestru Dziesietny(std::int16_t wartosc) {
        return TekstRejestru(Rodzaj::Dziesietny, wartosc);
    }
    // The 12-digit code text of RBPS.
    static TekstRejestru Kod(std::string_view kodRBPS) { return TekstRejestru(kodRBPS); }

    std::string_view Tekst() const {
        if (dlugosc_ == 0) Skladaj();
        return {bufor_, dlugosc_};
    }
    operator std::string_view() const { return Tekst(); }

    // The word a hexadecimal or decimal text shows (0 for a code text).
    std::int16_t Wartosc() const { return static_cast<std::int16_t>(znacznik_ & 0xFFFF); }

    // A number that tells this text from every other text a box can show,
    // or 0 for a code text, which only its characters tell apart. A view
    // that keeps the number of what each box shows can leave a box alone,
    // without composing its text, while the number stays the same.
    std::uint32_t Znacznik() const { return znacznik_; }

    TekstRejestru(const TekstRejestru&) = delete;
    TekstRejestru& operator=(const TekstRejestru&) = delete;

private:
    enum class Rodzaj : std::uint8_t { Kod, Hex, Dziesietny };
    // The number is the kind above the word: a code text, of kind 0 and
    // value 0, has number 0. Kept whole, so that reading it is one load.
    TekstRejestru(Rodzaj r, std::int16_t w)
        : znacznik_(static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint16_t>(w)) {}
    explicit TekstRejestru(std::string_view kod) : znacznik_(0) {
        // The 12-digit code is the one the cycle shows: copied without a call.
        if (kod.size() == 12) {
            std::memcpy(bufor_, kod.data(), 12);
            bufor_[12] = 'h';
            bufor_[13] = '\\';
            dlugosc_ = 14;
        } else {
            KopiujKod(kod);
        }
    }
    void KopiujKod(std::string_view kod);
    // Composes the hexadecimal or decimal text; inline, because a window
    // asks for some twenty of them per microinstruction.
    void Skladaj() const {
        char* p = bufor_;
        const std::uint16_t slowo = static_cast<std::uint16_t>(znacznik_);
        if (znacznik_ >> 16 == static_cast<std::uint32_t>(Rodzaj::Hex)) {
            TekstHex4(slowo, p);
            std::memcpy(p + 4, "h\\          ", 12); // 10 spaces in a box
            p += 16;
        } else if (slowo < 10) {
            // A decimal box mostly shows a flag or a clock phase.
            *p = static_cast<char>('0' + slowo);
            dlugosc_ = 1;
            return;
        }
        dlugosc_ = static_cast<std::uint8_t>(ZapiszDziesietnie(p, static_cast<std::int16_t>(slowo)) - bufor_);
    }

    std::uint32_t znacznik_;
    mutable std::uint8_t dlugosc_ = 0; // 0 until composed
    mutable char bufor_[24];
};

class WidokProcesora {
public:
    // The processor stops where the student must act (Postoj::Takt,
    // Postoj::Pytanie) and is resumed from outside; a view type without
    // a student (WidokBezEkranu) sets this false and is never waited for.
    static constexpr bool Zatrzymuje = true;

    virtual ~WidokProcesora() = default;

    // Selects the rows of main-memory address lr and microprogram address
    // raps in their tables (each only when it is 0 to 255).
    virtual void PokazBiezaceWiersze(int lr, int raps) = 0;
    // A clock-phase pause point. When TrybMikro is 1 the cycle stops right
    // after this call until the student steps on (NastepnyTakt); otherwise
    // it goes on at once.
    virtual void CzekajNaTakt() = 0;
    // Shows (true) or hides the effective-address adder with l, r and aa.
    virtual void PokazSumator(bool pokazany) = 0;
    // Adds a row to the description panel: field 1 to 10, or 12 for the
    // shift (the D2 field under C1 SHT); index in that field's vocabulary.
    virtual void PokazPole(int pole, int indeks) = 0;
    // Puts the text into the box of register n.
    virtual void PokazRejestr(int n, const TekstRejestru& tekst) = 0;
    // The knowledge check opens: register n already holds wartosc, its box
    // does not show it yet. The cycle stops right after this call until the
    // student's answer is handed to it (Odpowiedz); it then compares and
    // grades the answer.
    virtual void Sprawdz_wiedze_uzytkownika(int n, std::int16_t wartosc) = 0;
    // The answer for register n was wrong: the "Błędy" box shows `bledy`
    // (the count, "X" from 10 on) and n's box is marked as answered wrong.
    virtual void PokazBlad(int n, std::string_view bledy) = 0;
    // The failing grade was reached: the failing state stays shown.
    virtual void PokazNiedostateczna() = 0;
    // True when "Zezwolenie na przerwania" is ticked.
    virtual bool PrzerwaniaDozwolone() = 0;
    // Beeps: 1 and 3 one beep, 2 sixty-four, 4 three.
    virtual void Sygnal(int wzor) = 0;
    // The run is shown as stopped.
    virtual void KoniecMikrorozkazu() = 0;
};

} // namespace kantrix
