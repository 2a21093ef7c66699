// The work log writer at the edges of its blocks: text carried across a
// block end, full blocks handed to the store, the blocks kept when a write
// fails and written later (this log's and those of logs before it), the
// flush, the notice of a full log and the account of what was never written.
#include "storage/LogPracy.h"

#include <string>
#include <vector>

namespace kantrix {

void LogPracy::dopiszPrzezGranice(std::string_view bajty) {
    for (;;) {
        const std::size_t wolne = RozmiarBloku - wypelnienie_;
        if (bajty.size() <= wolne) {
            if (!bajty.empty()) std::memcpy(bufor_.data() + wypelnienie_, bajty.data(), bajty.size());
            wypelnienie_ += bajty.size();
            return;
        }
        if (wolne > 0) std::memcpy(bufor_.data() + wypelnienie_, bajty.data(), wolne);
        wypelnienie_ = RozmiarBloku;
        bajty.remove_prefix(wolne);
        if (!wstrzymany_) pelnyBufor();
        if (wstrzymany_) {
            // No block for it: the rest is dropped and the buffer stays full,
            // so every later text of this log goes the same way, without
            // touching the file again.
            pomin();
            return;
        }
    }
}

void LogPracy::pomin() {
    if (pominiety_) return;
    pominiety_ = true;
    komunikaty_.push_back(TekstPelnegoLogu());
}

std::string LogPracy::TekstPelnegoLogu() const {
    std::string t = "Log nr " + std::to_string(numerLogu_);
    if (!plikLogu_.empty()) t += " w pliku " + plikLogu_.filename().string();
    return t + " jest pełny: dalsza część tego przebiegu nie zostanie zapisana. Symulacja trwa dalej.";
}

std::vector<std::string> LogPracy::OdbierzKomunikaty() {
    std::vector<std::string> wynik;
    wynik.swap(komunikaty_);
    return wynik;
}

LogPracy::Zapis LogPracy::zapisz(const PlikZapisow::BlokLogu& dane, std::uint16_t wypelnienie, bool utrwal) {
    return zapiszDo(magazyn_, numerLogu_, dane, wypelnienie, utrwal);
}

LogPracy::Zapis LogPracy::zapiszDo(MagazynBlokow* magazyn, int numer, const PlikZapisow::BlokLogu& dane,
                                   std::uint16_t wypelnienie, bool utrwal) {
    if (magazyn == nullptr) return Zapis::BrakBloku;
    try {
        if (magazyn->ZapiszBlokLogu(numer, wypelnienie, dane, utrwal) == 0) return Zapis::BrakBloku;
        zgloszony_ = false;
        return Zapis::Zapisany;
    } catch (const BladPliku& blad) {
        if (!zgloszony_ && PoBledzie) PoBledzie(blad);
        zgloszony_ = true;
        return Zapis::Blad;
    }
}

// The blocks kept from failed writes go first, in their order.
LogPracy::Zapis LogPracy::wypiszZalegle(bool utrwal) {
    while (!zalegle_.empty()) {
        const Zapis z = zapisz(zalegle_.front(), static_cast<std::uint16_t>(RozmiarBloku), utrwal);
        if (z != Zapis::Zapisany) return z;
        zalegle_.pop_front();
    }
    return Zapis::Zapisany;
}

LogPracy::Zapis LogPracy::splac(Zaleglosc& z, bool utrwal) {
    while (!z.pelne.empty()) {
        const Zapis w =
            zapiszDo(z.magazyn, z.numer, z.pelne.front(), static_cast<std::uint16_t>(RozmiarBloku), utrwal);
        if (w != Zapis::Zapisany) return w;
        z.pelne.pop_front();
    }
    if (z.czesciowy) {
        const Zapis w = zapiszDo(z.magazyn, z.numer, *z.czesciowy, z.wypelnienieCzesciowego, utrwal);
        if (w != Zapis::Zapisany) return w;
        z.czesciowy.reset();
    }
    return Zapis::Zapisany;
}

LogPracy::Zapis LogPracy::splacPozostawione(bool utrwal) {
    Zapis wynik = Zapis::Zapisany;
    for (auto it = pozostawione_.begin(); it != pozostawione_.end();) {
        const Zapis z = splac(*it, utrwal);
        if (z == Zapis::Blad) {
            wynik = Zapis::Blad;
            ++it;
            continue;
        }
        // Written, or no block left for it in its file: either way it is
        // done with (what did not fit is lost, as for any full log).
        it = pozostawione_.erase(it);
    }
    return wynik;
}

// The buffer is full and more text follows: the block goes to the file, or
// is kept in memory when the file does not take it now.
void LogPracy::pelnyBufor() {
    // Mostly nothing is owed: no calls for it.
    if (!pozostawione_.empty()) (void)splacPozostawione(false);
    Zapis z = zalegle_.empty() ? Zapis::Zapisany : wypiszZalegle(false);
    if (z == Zapis::Zapisany) z = zapisz(blok(), static_cast<std::uint16_t>(RozmiarBloku), false);
    switch (z) {
    case Zapis::Zapisany:
        wypelnienie_ = 0;
        czesciowy_.reset(); // its text went with the full block
        return;
    case Zapis::Blad:
        // A log holds at most 199 blocks (entry 200 is never a log's): with
        // this one in the buffer, more than that can never be written.
        if (zalegle_.size() + 1 >= std::size_t(PlikZapisow::LiczbaWpisow - 1)) {
            wstrzymany_ = true;
            return;
        }
        zalegle_.push_back(blok());
        wypelnienie_ = 0;
        czesciowy_.reset(); // kept with the full block
        return;
    case Zapis::BrakBloku:
        // The blocks still kept can never be written either.
        zalegle_.clear();
        czesciowy_.reset();
        wstrzymany_ = true;
        return;
    }
}

void LogPracy::DomknijLog() {
    // Earlier logs first: their blocks belong before this log's in the file.
    (void)splacPozostawione(true);
    if (!PlikLoguWybrany || !LogWlaczony) {
        // Logging is off, but what this log already holds and could not write
        // is still owed to its file.
        if (!zalegle_.empty() || czesciowy_) {
            Zaleglosc z;
            z.magazyn = magazyn_;
            z.numer = numerLogu_;
            z.pelne.swap(zalegle_);
            z.czesciowy = czesciowy_;
            z.wypelnienieCzesciowego = wypelnienieCzesciowego_;
            const Zapis w = splac(z, true);
            zalegle_.swap(z.pelne);
            czesciowy_ = z.czesciowy;
            if (w == Zapis::BrakBloku) {
                zalegle_.clear();
                czesciowy_.reset();
                pomin();
            }
        }
        return;
    }
    // Tried even after a failed block write: the file may be writable again.
    const Zapis z = wypiszZalegle(true);
    if (z == Zapis::BrakBloku) {
        zalegle_.clear();
        czesciowy_.reset();
        pomin();
    }
    if (z != Zapis::Zapisany) {
        if (z == Zapis::Blad) zachowajCzesciowy();
        return;
    }
    switch (zapisz(blok(), static_cast<std::uint16_t>(wypelnienie_), true)) {
    case Zapis::Zapisany: break;
    case Zapis::Blad: zachowajCzesciowy(); return;
    case Zapis::BrakBloku:
        czesciowy_.reset();
        if (wypelnienie_ > 0 && magazyn_ != nullptr) pomin();
        return;
    }
    czesciowy_.reset();
    wstrzymany_ = false;
    if (wypelnienie_ == RozmiarBloku) wypelnienie_ = 0; // never stored twice
}

// The flush failed: the block as it is now is owed to the file, whatever
// the buffer takes afterwards (a run that ends goes on to another log).
void LogPracy::zachowajCzesciowy() {
    if (magazyn_ == nullptr) return;
    czesciowy_ = blok();
    wypelnienieCzesciowego_ = static_cast<std::uint16_t>(wypelnienie_);
}

std::vector<LogPracy::Niezapisany> LogPracy::Niezapisane() const {
    std::vector<Niezapisany> wynik;
    for (const Zaleglosc& z : pozostawione_)
        if (z.Bajtow() > 0) wynik.push_back({z.plik, z.numer, z.Bajtow()});
    const std::size_t biezacy = zalegle_.size() * RozmiarBloku + (czesciowy_ ? wypelnienieCzesciowego_ : 0);
    if (biezacy > 0) wynik.push_back({plikLogu_, numerLogu_, biezacy});
    return wynik;
}

void LogPracy::DomknijNaKoniec() {
    DomknijLog();
    auto zglos = [this](const std::filesystem::path& plik, int numer, std::size_t bajtow,
                        std::size_t& zgloszono) {
        if (bajtow == 0 || bajtow == zgloszono) return;
        zgloszono = bajtow;
        if (PoBledzie) PoBledzie(BladPliku::NiezapisanyLog(plik, numer, bajtow));
    };
    for (Zaleglosc& z : pozostawione_)
        zglos(z.plik, z.numer, z.Bajtow(), z.zgloszono);
    zglos(plikLogu_, numerLogu_, zalegle_.size() * RozmiarBloku + (czesciowy_ ? wypelnienieCzesciowego_ : 0),
          zgloszonoBiezacego_);
}

} // namespace kantrix
