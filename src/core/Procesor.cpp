/*
 * Runs one microinstruction as a resumable state machine and passes register changes to the view
 * and the log. Rozpocznij copies the decoded row at RAPS into przebieg_ and enters Dalej, whose
 * switch walks through TAKT 0, 1, 2, 5, 6 and 7. A question or a clock stop sets zatrzymany_ and
 * postoj_, Dalej notes the step in krok_ and returns, and Odpowiedz or NastepnyTakt goes on from
 * there. Sources load BUS, LALU or RALU and destinations take from BUS, so source fields run
 * before destination fields, and the latches are emptied between phases. AktualizujRejestr follows
 * a register write and also drives the interrupt counter.
 */
#include "core/Procesor.h"

#include "core/DziennikPracy.h"
#include "core/Ocena.h"
#include "core/TekstyWartosci.h"
#include "core/WidokBezEkranu.h"
#include "core/WidokProcesora.h"

#include <charconv>
#include <cstring>

namespace kantrix {

// Two bytes of bufor_ are kept back for the closing 'h' and backslash, so a longer code is cut
// rather than written past the end. No terminating zero is added: dlugosc_ alone says where the
// text ends, and a 12-digit code that fits gives 14.
void TekstRejestru::KopiujKod(std::string_view kod) {
    const std::size_t ile = kod.size() < sizeof(bufor_) - 2 ? kod.size() : sizeof(bufor_) - 2;
    std::memcpy(bufor_, kod.data(), ile);
    bufor_[ile] = 'h';
    bufor_[ile + 1] = '\\';
    dlugosc_ = static_cast<std::uint8_t>(ile + 2);
}

// The state, memories, log and view are held by reference or pointer, so they must outlive the
// processor. logWlaczony_ is bound to the log's own flag, not copied, so switching the log on or
// off later takes effect at the next update.
template <class W>
ProcesorZWidokiem<W>::ProcesorZWidokiem(StanProcesora& stan, const ZrodloMikrorozkazow& pm,
                                        PamiecSlow& pao, DziennikPracy& log, W& widok)
    : stan_(stan), pm_(pm), pao_(pao), log_(log), widok_(&widok), logWlaczony_(log.LogWlaczony) {}

template <class W> void ProcesorZWidokiem<W>::Loguj(int rodzaj, std::string_view tekst) {
    // A log that is off ignores every item, so the call is not even made.
    if (!log_.LogWlaczony) return;
    if (rodzaj == wiersz::NowyWiersz)
        log_.DopiszNowyWiersz();
    else
        log_.DodajDoLogu(rodzaj, tekst);
}

// ---------------------------------------------------------------------------
// The register update.

template <class W> void ProcesorZWidokiem<W>::LogujWartosc(int n, const TekstRejestru& tekst) {
    // The same bytes as DodajDoLogu (Wartosc, "TAKT" or the text), the
    // digits written straight into the block.
    if (n == rej::TAKT)
        log_.DopiszTakt();
    else
        log_.DopiszWartosc(tekst.Wartosc());
}

// The code is rebuilt from the row at RAPS before it is shown, so RBPS follows RAPS and edits of
// the row without a separate store into the register.
template <class W> [[gnu::always_inline]] inline void ProcesorZWidokiem<W>::PokazKod(std::uint8_t indeksNazwy) {
    stan_.BiezacyRejestr = indeksNazwy;
    UstawKodRBPS();
    widok_->PokazRejestr(rej::RBPS, TekstRejestru::Kod(stan_.KodRBPS));
    if (logWlaczony_ && stan_.LogujWartosci) LogujKod();
}

template <class W> [[gnu::noinline]] void ProcesorZWidokiem<W>::LogujKod() {
    log_.DopiszKod(stan_.KodRBPS);
}

template <class W>
void ProcesorZWidokiem<W>::LogujPrzypisanie(std::uint8_t indeksNazwy, std::int16_t wartosc) {
    log_.DopiszPrzypisanie(indeksNazwy, wartosc);
}

// Finishes an update that PokazHex broke off, so its steps must match the unasked path there. q
// should be a copy and not pytanie_ itself, because a nested update may ask a question of its own
// and overwrite that field.
template <class W> void ProcesorZWidokiem<W>::DokonczPytanie(const Pytanie& q, std::int16_t odpowiedz) {
    StanProcesora& s = stan_;
    // A right answer needs no comparing beyond this.
    s.OdpowiedzDobra = odpowiedz == q.wartosc || PorownajOdpowiedz(s, log_, q.n, q.wartosc, odpowiedz);
    if (!s.OdpowiedzDobra) WystawOcene(*this, *widok_, s, log_, q.n);
    // The grade's update nests; the name index of this register must
    // survive it.
    s.BiezacyRejestr = q.indeksNazwy;
    if (logWlaczony_ && s.LogujWartosci) LogujPrzypisanie(q.indeksNazwy, q.wartosc);
    widok_->PokazRejestr(q.n, TekstRejestru::Hex(q.wartosc));
    // AktualizujRejestr returned early for the questioned register, so its one interrupt count is
    // made up here.
    if (s.PrzerwaniaUzbrojone) LiczPrzerwania();
}

// The box is still refreshed and the interrupt count still moves. Both flags are forced on at the
// end instead of being restored, so a caller that had switched one off must do so again.
template <class W> void ProcesorZWidokiem<W>::AktualizujPoCichu(int n) {
    stan_.SprawdzanieWlaczone = false;
    stan_.LogujWartosci = false;
    AktualizujRejestr(n);
    stan_.LogujWartosci = true;
    stan_.SprawdzanieWlaczone = true;
}

namespace {

// The fields of two rows compared a word at a time, without a call.
inline bool TeSamePola(const Mikrorozkaz& a, const Mikrorozkaz& b) {
    // The loads below cover bytes 0-7, 8-15, 16-19 and 20-21, which is 22 in all. If pola changes
    // size, the build stops here until the loads are adapted.
    static_assert(sizeof(a.pola) == 22);
    const auto* x = reinterpret_cast<const unsigned char*>(a.pola.data());
    const auto* y = reinterpret_cast<const unsigned char*>(b.pola.data());
    std::uint64_t x0, x1, y0, y1;
    std::uint32_t x2, y2;
    std::uint16_t x3, y3;
    std::memcpy(&x0, x, 8);
    std::memcpy(&y0, y, 8);
    std::memcpy(&x1, x + 8, 8);
    std::memcpy(&y1, y + 8, 8);
    std::memcpy(&x2, x + 16, 4);
    std::memcpy(&y2, y + 16, 4);
    std::memcpy(&x3, x + 20, 2);
    std::memcpy(&y3, y + 20, 2);
    // XOR leaves zero only for equal words, and OR keeps any bit that differs, so one test at the
    // end decides for all four pairs.
    return ((x0 ^ y0) | (x1 ^ y1) | (x2 ^ y2) | static_cast<std::uint64_t>(x3 ^ y3)) == 0;
}

} // namespace

// A row met for the first time or changed: its code composed once. False
// when the code is not the usual 12 digits: it is then RBPS's code as it
// is, and the entry stays invalid.
template <class W> [[gnu::noinline]] bool ProcesorZWidokiem<W>::KodujWiersz(KodWiersza& k, const Mikrorozkaz& m) {
    const std::string kod = KodMikrorozkazu(m);
    // The row is kept by value, so a later edit in the memory shows up as a difference from k.m
    // and forces a new coding.
    k.m = m;
    k.wazny = kod.size() == sizeof(k.kod);
    if (!k.wazny) {
        stan_.KodRBPS = kod;
        return false;
    }
    std::memcpy(k.kod, kod.data(), sizeof(k.kod));
    return true;
}

template <class W> [[gnu::always_inline]] inline void ProcesorZWidokiem<W>::UstawKodRBPS() {
    // The mask keeps the index inside the 256 entries of kody_ whatever RAPS holds: 256 gives 0
    // and -1 gives 255.
    const int adres = stan_[rej::RAPS] & 255;
    const Mikrorozkaz& m = pm_.Zdekodowany(adres);
    KodWiersza& k = kody_[static_cast<std::size_t>(adres)];
    // wazny is tested first, so an entry that was never filled is not compared. After a successful
    // coding control goes on to the copy below; after a failed one KodRBPS is already set and must
    // not be overwritten.
    if ((!k.wazny || !TeSamePola(k.m, m)) && !KodujWiersz(k, m)) return;
    if (stan_.KodRBPS.size() != sizeof(k.kod))
        stan_.KodRBPS.assign(k.kod, sizeof(k.kod));
    else
        std::memcpy(stan_.KodRBPS.data(), k.kod, sizeof(k.kod)); // in place, without a call
}

// With a threshold of 10, the tenth count sets INT, and the update of INT counts once more, to 11.
// That no longer equals the threshold, so the nesting ends after one level. The new threshold is
// drawn only afterwards, and the counter is not reset: from 11, a threshold of 5 is reached after
// 250 more updates, through the wrap.
template <class W> void ProcesorZWidokiem<W>::LiczPrzerwania() {
    ++stan_.LicznikPrzerwan; // 8 bits: wraps 255 -> 0
    if (stan_.LicznikPrzerwan == stan_.ProgPrzerwania) {
        stan_[rej::INT] = 1;
        AktualizujRejestr(rej::INT);
        stan_.ProgPrzerwania = stan_.LosujProg();
    }
}

// Arming again while already armed restarts the count from 0 with a fresh threshold.
template <class W> void ProcesorZWidokiem<W>::UzbrojPrzerwania() {
    stan_.PrzerwaniaUzbrojone = true;
    stan_.LicznikPrzerwan = 0;
    stan_.ProgPrzerwania = stan_.LosujProg();
}

// ---------------------------------------------------------------------------
// The transfers of S1, D1, S2 and S3: each has one place in the cycle, where
// it is inline.

template <class W> [[gnu::always_inline]] inline void ProcesorZWidokiem<W>::WykonajS1(int indeks) {
    Protokol(pole::S1, indeks, pole::S1);
    static constexpr struct {
        int cel, zrodlo;
    } akcje[] = {{rej::LALU, rej::RI}, {rej::BUS, rej::LR}, {rej::BUS, rej::RR}, {rej::BUS, rej::RAE},
                 {rej::LALU, rej::A},  {rej::RALU, rej::X}, {rej::BUS, rej::X}};
    if (indeks < 1 || indeks > kod::s1::Liczba) return;
    const auto a = akcje[indeks - 1];
    stan_[a.cel] = stan_[a.zrodlo];
    AktualizujRejestr(a.cel);
}

template <class W> [[gnu::always_inline]] inline void ProcesorZWidokiem<W>::WykonajD1(int indeks) {
    Protokol(pole::D1, indeks, pole::D1);
    switch (indeks) {
    case kod::d1::ILK:
        // The mask is needed before the update, whose own rule is a remainder and keeps the sign:
        // BUS = -1 gives 127 here, while -1 % 128 would stay -1. A BUS of 200 gives 72.
        Ustaw(rej::LK, stan_[rej::BUS] & 127);
        AktualizujRejestr(rej::LK);
        break;
    case kod::d1::IRAP:
        // BUS is copied unclipped; the range rule in PokazHex then turns a value below 0 or above
        // 255 into 255.
        stan_[rej::RAP] = stan_[rej::BUS];
        AktualizujRejestr(rej::RAP);
        break;
    case kod::d1::OXE:
        stan_[rej::RALU] = stan_[rej::X];
        AktualizujRejestr(rej::RALU);
        break;
    default: break;
    }
}

// Works like WykonajS1 with its own table. Codes 2 to 8 load BUS, code 1 loads RAE, and 9 to 11
// load LALU or RALU, so after those a D2 in the same phase finds BUS unchanged.
template <class W> [[gnu::always_inline]] inline void ProcesorZWidokiem<W>::WykonajS2(int indeks) {
    Protokol(pole::S2, indeks, pole::S2);
    static constexpr struct {
        int cel, zrodlo;
    } akcje[] = {{rej::RAE, rej::aa},  {rej::BUS, rej::RR}, {rej::BUS, rej::RI}, {rej::BUS, rej::RAE},
                 {rej::BUS, rej::A},   {rej::BUS, rej::MQ}, {rej::BUS, rej::X},  {rej::BUS, rej::ALU},
                 {rej::LALU, rej::RI}, {rej::LALU, rej::A}, {rej::RALU, rej::X}};
    if (indeks < 1 || indeks > kod::s2::Liczba) return;
    const auto a = akcje[indeks - 1];
    stan_[a.cel] = stan_[a.zrodlo];
    AktualizujRejestr(a.cel);
}

template <class W> [[gnu::always_inline]] inline void ProcesorZWidokiem<W>::WykonajS3(int indeks) {
    Protokol(pole::S3, indeks, pole::S3);
    static constexpr struct {
        int cel, zrodlo;
    } akcje[] = {{rej::BUS, rej::RI}, {rej::BUS, rej::LR},  {rej::BUS, rej::A}, {rej::BUS, rej::RAE},
                 {rej::BUS, rej::MQ}, {rej::BUS, rej::RBP}, {rej::RALU, rej::X}};
    // Code 0 and codes beyond the table change no register; code 7 is the one entry that loads
    // RALU instead of BUS.
    if (indeks < 1 || indeks > kod::s3::Liczba) return;
    const auto a = akcje[indeks - 1];
    stan_[a.cel] = stan_[a.zrodlo];
    AktualizujRejestr(a.cel);
}

// ---------------------------------------------------------------------------
// The cycle.

template <class W> void ProcesorZWidokiem<W>::LogujPole(int rodzajLogu) {
    log_.DopiszPole(rodzajLogu);
}

// The view is told of the pause point in either mode, but the cycle stops only in MIKRO. The flag
// is merely set here: the PO after the call does the actual return from Dalej.
template <class W> void ProcesorZWidokiem<W>::Takt() {
    widok_->CzekajNaTakt();
    if constexpr (W::Zatrzymuje) {
        if (stan_[rej::TrybMikro] == 1) {
            zatrzymany_ = true;
            postoj_ = Postoj::Takt;
        }
    }
}

// Protokol sets AktywnoscFazy, so a phase in which no field did anything passes without a stop.
// The flag is cleared after each pause point, so it describes only the work done since the last
// one.
template <class W> inline void ProcesorZWidokiem<W>::PauzaGdyAktywna() {
    if (stan_[rej::TrybMikro] == 1 && stan_.AktywnoscFazy) Takt();
}

// The clearing updates run with the knowledge check off, so they cannot ask a question, and Dalej
// needs no resume point after this call.
template <class W> inline void ProcesorZWidokiem<W>::CzyscZatrzaski() {
    stan_[rej::l] = 0;
    stan_[rej::r] = 0;
    // Mostly the latches are empty already: nothing to show.
    if ((stan_[rej::RALU] | stan_[rej::LALU] | stan_[rej::BUS]) != 0) CzyscPelneZatrzaski();
    stan_.LogujWartosci = true;
    stan_.SprawdzanieWlaczone = true;
}

// Leaves both flags off on return; CzyscZatrzaski switches them on again, so it should stay the
// only caller.
template <class W> [[gnu::noinline]] void ProcesorZWidokiem<W>::CzyscPelneZatrzaski() {
    stan_.SprawdzanieWlaczone = false;
    stan_.LogujWartosci = false;
    // Spelled out, so that each update keeps only its register's path.
    if (stan_[rej::RALU] != 0) {
        Ustaw(rej::RALU, 0);
        AktualizujRejestr(rej::RALU);
    }
    if (stan_[rej::LALU] != 0) {
        Ustaw(rej::LALU, 0);
        AktualizujRejestr(rej::LALU);
    }
    if (stan_[rej::BUS] != 0) {
        Ustaw(rej::BUS, 0);
        AktualizujRejestr(rej::BUS);
    }
}

template <class W> Postoj ProcesorZWidokiem<W>::Rozpocznij() {
    if (postoj_ != Postoj::Bezczynny) return postoj_;
    StanProcesora& s = stan_;
    widok_->PokazBiezaceWiersze(s[rej::LR], s[rej::RAPS]);
    // A copy: the user may edit the microprogram while the cycle is stopped.
    przebieg_ = Przebieg{pm_.Zdekodowany(s[rej::RAPS] & 255)};
    krok_ = 1;
    podkrok_ = 0;
    postoj_ = Postoj::Takt; // running; the step's end says where it stands
    Dalej();
    return postoj_;
}

template <class W> Postoj ProcesorZWidokiem<W>::Odpowiedz(std::int16_t odpowiedz) {
    if (postoj_ != Postoj::Pytanie) return postoj_;
    // Must be cleared before Dalej runs: a flag left over from the last stop would make the next
    // PO return although nothing new had stopped.
    zatrzymany_ = false;
    const Pytanie q = pytanie_;
    DokonczPytanie(q, odpowiedz);
    Dalej();
    return postoj_;
}

template <class W> Postoj ProcesorZWidokiem<W>::NastepnyTakt() {
    if (postoj_ != Postoj::Takt) return postoj_;
    zatrzymany_ = false;
    Dalej();
    return postoj_;
}

// The steps of the cycle are the cases of one switch: a stop records the
// step to go on from and returns; the next call jumps back in there. PO(k)
// goes on after the call that stopped, which had nothing left to do;
// ZNOWU(k, call) calls an executor again, which goes on from the part it
// stopped in (podkrok_).
#define PO(k)                                                                                                \
    if (Zatrzymany()) {                                                                                      \
        krok_ = k;                                                                                           \
        return;                                                                                              \
    }                                                                                                        \
    [[fallthrough]];                                                                                         \
    case k:;
// Unlike PO, k names the step that makes the call, so a resumed cycle enters the executor again.
// The executor must therefore use podkrok_ to avoid repeating work it has already done.
#define ZNOWU(k, wywolanie)                                                                                  \
    [[fallthrough]];                                                                                         \
    case k:                                                                                                  \
        wywolanie;                                                                                           \
        if (Zatrzymany()) {                                                                                  \
            krok_ = k;                                                                                       \
            return;                                                                                          \
        }

// Many case labels lie inside if blocks, so a resumed step jumps straight into the block without
// testing its condition again. Locals are rebuilt on each entry; whatever must survive a stop
// belongs in przebieg_ or another member. Step numbers must be unique, and krok_ = 0 matches no
// case.
template <class W> void ProcesorZWidokiem<W>::Dalej() {
    StanProcesora& s = stan_;
    Przebieg& p = przebieg_;
    const Mikrorozkaz& m = p.m;
    const int c1 = m[pole::C1], c2 = m[pole::C2];

    switch (krok_) {
    case 1:
        // TAKT 0: fetch.
        AktualizujRejestr(rej::INT);
        Ustaw(rej::TAKT, 0);
        AktualizujRejestr(rej::TAKT);
        // MAV returns to 1 with a delay of one cycle. A fetch that finds MAV at 0 and the switch
        // off only turns the switch on; the next fetch that still finds 0 turns it off and sets
        // MAV.
        if (s[rej::MAV] == 0) {
            if (s.PrzelacznikMAV) {
                s.PrzelacznikMAV = false;
                Ustaw(rej::MAV, 1);
                AktualizujRejestr(rej::MAV);
            } else {
                s.PrzelacznikMAV = true;
            }
        }
        AktualizujRejestr(rej::RBPS);

        // TAKT 1.
        Ustaw(rej::TAKT, 1);
        AktualizujRejestr(rej::TAKT);
        Takt();
        PO(2)
        s.AktywnoscFazy = false;
        if (m[pole::S1] != 0) {
            WykonajS1(m[pole::S1]);
            PO(3)
        }
        if (m[pole::D1] != 0) {
            WykonajD1(m[pole::D1]);
            PO(4)
        }
        if (c1 == kod::c1::SHT) {
            ZNOWU(5, WykonajPrzesuniecie(m[pole::D2]))
        }
        // OPC and CEA displace C1 from this phase. OPC also fixes the next address now and keeps
        // it in przebieg_ until takt 7, where the test is then skipped. END is left out here
        // because it acts in takt 7.
        if (c2 == kod::c2::OPC) {
            WykonajC2(c2);
            p.nastepnyPrzezTest = false;
            p.adresOPC = AdresOPC();
        } else if (c2 == kod::c2::CEA) {
            WykonajC2(c2);
            ZNOWU(6, AdresEfektywny())
        } else if (c1 != 0 && c1 != kod::c1::END) {
            WykonajC1(c1);
            PO(7)
        }

        // TAKT 2.
        Ustaw(rej::TAKT, 2);
        AktualizujRejestr(rej::TAKT);
        AktualizujRejestr(rej::INT);
        PauzaGdyAktywna();
        PO(8)
        s.AktywnoscFazy = false;
        if (c1 != kod::c1::SHT && m[pole::ALU] != 0) {
            ZNOWU(9, WykonajALU(m[pole::ALU]))
        }
        AktualizujRejestr(rej::INT);

        // TAKT 5.
        Ustaw(rej::TAKT, 5);
        AktualizujRejestr(rej::TAKT);
        // The pause comes before the latches are cleared, so at a stop they still hold what the
        // ALU phase worked with. Takt 6 then starts with BUS at 0, which is what D2 takes when
        // there is no S2.
        PauzaGdyAktywna();
        PO(10)
        CzyscZatrzaski();
        s.AktywnoscFazy = false;
        AktualizujRejestr(rej::INT);

        // TAKT 6.
        Ustaw(rej::TAKT, 6);
        AktualizujRejestr(rej::TAKT);
        // Under SHT the D2 column was already used as a shift in takt 1, so it must not be run
        // again here as a destination.
        if (c1 != kod::c1::SHT) {
            if (c1 == kod::c1::RRC) {
                ZNOWU(11, OdczytPamieci())
            }
            if (m[pole::S2] != 0) {
                WykonajS2(m[pole::S2]);
                PO(12)
            }
            if (m[pole::D2] != 0) {
                WykonajD23(pole::D2, m[pole::D2]);
                PO(13)
            }
            // This is a range test, so it depends on the numeric order of the C2 codes: a new code
            // placed between DLK and RINT would run in this phase too.
            if (c2 >= kod::c2::DLK && c2 <= kod::c2::RINT) {
                WykonajC2(c2);
                PO(14)
            }
            PauzaGdyAktywna();
            PO(15)
            if (s[rej::MAV] == 0) {
                Ustaw(rej::IA, 0);
                AktualizujRejestr(rej::IA);
            }
            CzyscZatrzaski();
            s.AktywnoscFazy = false;
        }
        AktualizujRejestr(rej::INT);

        // TAKT 7.
        Ustaw(rej::TAKT, 7);
        AktualizujRejestr(rej::TAKT);
        if (m[pole::S3] != 0) {
            WykonajS3(m[pole::S3]);
            PO(16)
        }
        if (m[pole::D3] != 0) {
            WykonajD23(pole::D3, m[pole::D3]);
            PO(17)
        }
        if (c1 == kod::c1::END) {
            if (p.nastepnyPrzezTest) WykonajC1(c1);
        } else {
            if (c2 == kod::c2::RA) {
                // The register is cleared and shown first, which may stop for an answer; the
                // shared WykonajC2 call below follows once the cycle goes on.
                Ustaw(rej::A, 0);
                AktualizujRejestr(rej::A);
                PO(18)
            } else if (c2 == kod::c2::RMQ) {
                Ustaw(rej::MQ, 0);
                AktualizujRejestr(rej::MQ);
                PO(19)
            } else if (c2 == kod::c2::RINT) {
                // INT is not shown at this point; the update of INT near the end of the cycle does
                // that.
                Ustaw(rej::INT, 0);
            } else if (c2 == kod::c2::ENI) {
                if (widok_->PrzerwaniaDozwolone()) UzbrojPrzerwania();
            }
            if (c2 == kod::c2::RA || c2 == kod::c2::RMQ || c2 == kod::c2::RINT || c2 == kod::c2::ENI)
                WykonajC2(c2);
            if (c1 == kod::c1::SHT && c2 != 0) {
                WykonajC2(c2);
                PO(20)
            }
            if (c1 == kod::c1::CWC) {
                // The write comes after D3 and C2, so it works with the registers as they leave
                // them.
                ZNOWU(21, ZapisPamieci())
            }
        }
        if (p.nastepnyPrzezTest) {
            ZNOWU(22, WykonajTest(p))
        } else {
            Ustaw(rej::RAPS, p.adresOPC);
        }
        PauzaGdyAktywna();
        PO(23)
        CzyscZatrzaski();
        Loguj(wiersz::NowyWiersz, "");
        // The limit has to come before the update, so that the address shown and logged is the one
        // the next cycle fetches. Row 255 followed by a step of one gives 256 and takes this
        // branch.
        if (s[rej::RAPS] > 255) LimitRAPS(); // mostly in range: no call
        AktualizujRejestr(rej::RAPS);
        PO(24)
        AktualizujRejestr(rej::INT);

        // The view is told before the mode registers are cleared, so it can still see whether the
        // cycle ran in MIKRO or MAKRO.
        widok_->KoniecMikrorozkazu();
        Ustaw(rej::TrybMakro, 0);
        Ustaw(rej::TrybMikro, 0);
        Loguj(wiersz::NowyWiersz, "");
        break;
    default: break;
    }
    // Reached only when the cycle has run to its end: a stop returns from inside the switch and
    // leaves postoj_ as the stop set it.
    krok_ = 0;
    postoj_ = Postoj::Bezczynny;
}

#undef PO
#undef ZNOWU

// The executors are instantiated in Wykonawcy.cpp.
template class ProcesorZWidokiem<WidokProcesora>;
// The member bodies above are visible only in this source file, so a further view type needs its
// own instantiation line here.
template class ProcesorZWidokiem<WidokBezEkranu>;

} // namespace kantrix
