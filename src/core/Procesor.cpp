/*
 * Steps the simulated processor through one microinstruction and passes register changes to the
 * view and the log. WykonajMikrorozkaz takes the decoded row at RAPS, lets its fields act at TAKT
 * 1, 2, 6 and 7, and ends by showing the RAPS of the next one. A register is stored in the shared
 * stan_ first and shown by AktualizujRejestr afterwards, so the order of the two matters. Once
 * interrupts are armed, each such update also advances their counter, so adding or dropping one
 * shifts the moment INT is raised.
 */
#include "core/Procesor.h"

#include "core/Ocena.h"
#include "core/TekstyWartosci.h"
#include "core/WidokBezEkranu.h"
#include "core/WidokProcesora.h"
#include "pm/PamiecMikroprogramu.h"
#include "storage/LogPracy.h"

#include <charconv>
#include <cstring>

namespace kantrix {

// Cuts kod so that the two closing characters still fit in bufor_. No terminating zero is written;
// the text ends where dlugosc_ says.
void TekstRejestru::KopiujKod(std::string_view kod) {
    const std::size_t ile = kod.size() < sizeof(bufor_) - 2 ? kod.size() : sizeof(bufor_) - 2;
    std::memcpy(bufor_, kod.data(), ile);
    bufor_[ile] = 'h';
    bufor_[ile + 1] = '\\';
    dlugosc_ = static_cast<std::uint8_t>(ile + 2);
}

template <class W>
ProcesorZWidokiem<W>::ProcesorZWidokiem(StanProcesora& stan, const PamiecMikroprogramu& pm,
                                        PamiecOperacyjna& pao, LogPracy& log, W& widok)
    : stan_(stan), pm_(pm), pao_(pao), log_(log), widok_(&widok), logWlaczony_(log.LogWlaczony) {}

template <class W> void ProcesorZWidokiem<W>::Loguj(int rodzaj, std::string_view tekst) {
    // A log that is off ignores every item, so the call is not even made.
    if (log_.LogWlaczony) log_.DodajDoLogu(rodzaj, tekst);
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

template <class W> void ProcesorZWidokiem<W>::PokazKod(std::uint8_t indeksNazwy) {
    stan_.BiezacyRejestr = indeksNazwy;
    UstawKodRBPS();
    widok_->PokazRejestr(rej::RBPS, TekstRejestru::Kod(stan_.KodRBPS));
    if (stan_.LogujWartosci && log_.LogWlaczony) log_.DopiszPrzypisanie("RBPS", stan_.KodRBPS);
}

template <class W>
void ProcesorZWidokiem<W>::LogujPrzypisanie(std::uint8_t indeksNazwy, std::int16_t wartosc) {
    log_.DopiszPrzypisanie(indeksNazwy, wartosc);
}

// PokazHex has already applied the range rule, so the answer is compared with the reduced number:
// LK holding 130 is asked as 2.
template <class W> void ProcesorZWidokiem<W>::SprawdzWiedze(int n, std::int16_t wartosc) {
    const std::int16_t odpowiedz = widok_->Sprawdz_wiedze_uzytkownika(n, wartosc);
    stan_.OdpowiedzDobra = PorownajOdpowiedz(stan_, log_, n, wartosc, odpowiedz);
    if (!stan_.OdpowiedzDobra) WystawOcene(*this, *widok_, stan_, log_, n);
}

// Turns both flags on at the end rather than restoring them, so a caller that had one off finds it
// on.
template <class W> void ProcesorZWidokiem<W>::AktualizujPoCichu(int n) {
    stan_.SprawdzanieWlaczone = false;
    stan_.LogujWartosci = false;
    AktualizujRejestr(n);
    stan_.LogujWartosci = true;
    stan_.SprawdzanieWlaczone = true;
}

// The mask makes RAPS 256 read row 0 and -1 row 255. The code is built again only when the row's
// decoded fields differ from those kept with it, which is how an edited row is noticed.
template <class W> void ProcesorZWidokiem<W>::UstawKodRBPS() {
    const int adres = stan_[rej::RAPS] & 255;
    const Mikrorozkaz& m = pm_.Zdekodowany(adres);
    KodWiersza& k = kody_[static_cast<std::size_t>(adres)];
    if (!k.wazny || std::memcmp(k.m.pola.data(), m.pola.data(), sizeof(m.pola)) != 0) {
        const std::string kod = KodMikrorozkazu(m);
        k.m = m;
        // Only a 12-character code fits the entry; any other length goes straight to KodRBPS and
        // leaves the entry invalid.
        k.wazny = kod.size() == sizeof(k.kod);
        if (!k.wazny) {
            stan_.KodRBPS = kod;
            return;
        }
        std::memcpy(k.kod, kod.data(), sizeof(k.kod));
    }
    if (stan_.KodRBPS.size() != sizeof(k.kod))
        stan_.KodRBPS.assign(k.kod, sizeof(k.kod));
    else
        std::memcpy(stan_.KodRBPS.data(), k.kod, sizeof(k.kod)); // in place, without a call
}

template <class W> void ProcesorZWidokiem<W>::LiczPrzerwania() {
    ++stan_.LicznikPrzerwan; // 8 bits: wraps 255 -> 0
    // The INT update counts too and so re-enters this method. With threshold 5, the counter
    // reaches 5, the nested call makes it 6, and 6 differs from 5, so the nesting stops. Drawing
    // the new threshold before that update could give 6 and match again at once. The counter is
    // not reset here.
    if (stan_.LicznikPrzerwan == stan_.ProgPrzerwania) {
        stan_[rej::INT] = 1;
        AktualizujRejestr(rej::INT);
        stan_.ProgPrzerwania = stan_.LosujProg();
    }
}

template <class W> void ProcesorZWidokiem<W>::UzbrojPrzerwania() {
    stan_.PrzerwaniaUzbrojone = true;
    stan_.LicznikPrzerwan = 0;
    stan_.ProgPrzerwania = stan_.LosujProg();
}

// ---------------------------------------------------------------------------
// The cycle.

template <class W> void ProcesorZWidokiem<W>::LogujPole(int rodzajLogu) {
    log_.DodajDoLogu(rodzajLogu, "");
}

// Protokol raises AktywnoscFazy, so a phase in which no field acted passes without a wait.
template <class W> void ProcesorZWidokiem<W>::PauzaGdyAktywna() {
    if (stan_[rej::TrybMikro] == 1 && stan_.AktywnoscFazy) widok_->CzekajNaTakt();
}

// Clears the latches between phases without questions or log items. A latch that is already 0 gets
// no update, so it adds nothing to the interrupt count.
template <class W> void ProcesorZWidokiem<W>::CzyscZatrzaski() {
    stan_.SprawdzanieWlaczone = false;
    stan_.LogujWartosci = false;
    stan_[rej::l] = 0;
    stan_[rej::r] = 0;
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
    stan_.LogujWartosci = true;
    stan_.SprawdzanieWlaczone = true;
}

// TAKT 2 and 5 first show the new phase and then pause for the work of the phase before, while
// TAKT 6 and 7 pause after their own work. AktywnoscFazy is therefore lowered only after a pause
// has read it.
template <class W> void ProcesorZWidokiem<W>::WykonajMikrorozkaz() {
    StanProcesora& s = stan_;
    widok_->PokazBiezaceWiersze(s[rej::LR], s[rej::RAPS]);
    // A copy: the user may edit the microprogram while the cycle waits.
    Przebieg p{pm_.Zdekodowany(s[rej::RAPS] & 255)};
    const Mikrorozkaz& m = p.m;
    const int c1 = m[pole::C1], c2 = m[pole::C2];

    // TAKT 0: fetch.
    AktualizujRejestr(rej::INT);
    Ustaw(rej::TAKT, 0);
    AktualizujRejestr(rej::TAKT);
    // MAV returns to 1 on the second fetch that finds it 0: the first only sets PrzelacznikMAV,
    // the next clears the switch and restores MAV.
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
    widok_->CzekajNaTakt();
    s.AktywnoscFazy = false;
    if (m[pole::S1] != 0) WykonajS1(m[pole::S1]);
    if (m[pole::D1] != 0) WykonajD1(m[pole::D1]);
    if (c1 == C1_SHT) WykonajPrzesuniecie(m[pole::D2]);
    // C2 11 and 12 take the place of the C1 action in this phase. With 11 the next address is
    // fixed here, so later register changes in the cycle do not alter it. END is held back until
    // TAKT 7.
    if (c2 == 11) {
        WykonajC2(c2);
        p.nastepnyPrzezTest = false;
        p.adresOPC = AdresOPC();
    } else if (c2 == 12) {
        WykonajC2(c2);
        AdresEfektywny();
    } else if (c1 != 0 && c1 != C1_END) {
        WykonajC1(c1);
    }

    // TAKT 2.
    Ustaw(rej::TAKT, 2);
    AktualizujRejestr(rej::TAKT);
    AktualizujRejestr(rej::INT);
    PauzaGdyAktywna();
    s.AktywnoscFazy = false;
    if (c1 != C1_SHT && m[pole::ALU] != 0) WykonajALU(m[pole::ALU]);
    AktualizujRejestr(rej::INT);

    // TAKT 5.
    Ustaw(rej::TAKT, 5);
    AktualizujRejestr(rej::TAKT);
    PauzaGdyAktywna();
    CzyscZatrzaski();
    s.AktywnoscFazy = false;
    AktualizujRejestr(rej::INT);

    // TAKT 6.
    Ustaw(rej::TAKT, 6);
    AktualizujRejestr(rej::TAKT);
    // Under SHT the D2 field has already served as the shift index at TAKT 1; running it here
    // would take that index for a destination.
    if (c1 != C1_SHT) {
        if (c1 == 2) OdczytPamieci();
        if (m[pole::S2] != 0) WykonajS2(m[pole::S2]);
        if (m[pole::D2] != 0) WykonajD23(pole::D2, m[pole::D2]);
        if (c2 >= 1 && c2 <= 10) WykonajC2(c2);
        PauzaGdyAktywna();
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
    if (m[pole::S3] != 0) WykonajS3(m[pole::S3]);
    if (m[pole::D3] != 0) WykonajD23(pole::D3, m[pole::D3]);
    // END excludes the C2 actions and the memory write below, and is itself dropped when C2 11 has
    // fixed the next address.
    if (c1 == C1_END) {
        if (p.nastepnyPrzezTest) WykonajC1(c1);
    } else {
        switch (c2) {
        case 7:
            Ustaw(rej::A, 0);
            AktualizujRejestr(rej::A);
            break;
        case 8:
            Ustaw(rej::MQ, 0);
            AktualizujRejestr(rej::MQ);
            break;
        case 10: Ustaw(rej::INT, 0); break;
        case 13:
            if (widok_->PrzerwaniaDozwolone()) UzbrojPrzerwania();
            break;
        default: break;
        }
        if (c2 == 7 || c2 == 8 || c2 == 10 || c2 == 13) WykonajC2(c2);
        if (c1 == C1_SHT && c2 != 0) WykonajC2(c2);
        if (c1 == 1) ZapisPamieci();
    }
    if (p.nastepnyPrzezTest)
        WykonajTest(p);
    else
        Ustaw(rej::RAPS, p.adresOPC);
    PauzaGdyAktywna();
    CzyscZatrzaski();
    Loguj(wiersz::NowyWiersz, "");
    LimitRAPS();
    // CzyscZatrzaski has turned checks and logging on again, so the new RAPS is asked and logged.
    // KodRBPS keeps the row just run until the next fetch.
    AktualizujRejestr(rej::RAPS);
    AktualizujRejestr(rej::INT);

    widok_->KoniecMikrorozkazu();
    // The modes are cleared last because PauzaGdyAktywna reads TrybMikro throughout the cycle.
    Ustaw(rej::TrybMakro, 0);
    Ustaw(rej::TrybMikro, 0);
    Loguj(wiersz::NowyWiersz, "");
}

// The executors are instantiated in Wykonawcy.cpp.
template class ProcesorZWidokiem<WidokProcesora>;
template class ProcesorZWidokiem<WidokBezEkranu>;

} // namespace kantrix
