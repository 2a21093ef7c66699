#include "core/Subskrypcje.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace kantrix {

struct StanSubskrypcji {
    struct Wpis {
        std::uint64_t numer;
        ListaSubskrypcji::Obsluga obsluga; // empty once ended during a notice
    };
    std::vector<Wpis> wpisy;
    std::uint64_t nastepny = 1;
    int powiadomienia = 0; // notices in progress (a handler may change the table again)
    bool listaZniszczona = false;
    bool zostalyPuste = false; // entries ended during a notice, to be removed after it

    void Usun(std::uint64_t numer) {
        const auto w =
            std::find_if(wpisy.begin(), wpisy.end(), [&](const Wpis& x) { return x.numer == numer; });
        if (w == wpisy.end()) return;
        if (powiadomienia > 0) {
            // The vector must keep its order while a notice walks it.
            w->obsluga = nullptr;
            zostalyPuste = true;
        } else {
            wpisy.erase(w);
        }
    }
    void Uprzatnij() {
        std::erase_if(wpisy, [](const Wpis& x) { return !x.obsluga; });
        zostalyPuste = false;
    }
};

Subskrypcja::Subskrypcja(Subskrypcja&& inna) noexcept
    : stan_(std::move(inna.stan_)), numer_(std::exchange(inna.numer_, 0)) {}

Subskrypcja& Subskrypcja::operator=(Subskrypcja&& inna) noexcept {
    if (this != &inna) {
        Zakoncz();
        stan_ = std::move(inna.stan_);
        numer_ = std::exchange(inna.numer_, 0);
    }
    return *this;
}

void Subskrypcja::Zakoncz() noexcept {
    if (const auto stan = stan_.lock()) stan->Usun(numer_);
    stan_.reset();
    numer_ = 0;
}

bool Subskrypcja::Aktywna() const {
    const auto stan = stan_.lock();
    if (!stan) return false;
    return std::any_of(stan->wpisy.begin(), stan->wpisy.end(),
                       [&](const StanSubskrypcji::Wpis& w) { return w.numer == numer_ && w.obsluga; });
}

ListaSubskrypcji::~ListaSubskrypcji() {
    if (stan_) stan_->listaZniszczona = true;
}

Subskrypcja ListaSubskrypcji::Subskrybuj(Obsluga obsluga) {
    if (!obsluga) return {};
    if (!stan_) stan_ = std::make_shared<StanSubskrypcji>();
    const std::uint64_t numer = stan_->nastepny++;
    stan_->wpisy.push_back({numer, std::move(obsluga)});
    return Subskrypcja(stan_, numer);
}

void ListaSubskrypcji::powiadomWszystkich(int adres) const {
    // Held for the whole notice: a handler may destroy the table itself.
    const std::shared_ptr<StanSubskrypcji> stan = stan_;
    if (stan->wpisy.empty()) return;
    struct Koniec {
        StanSubskrypcji& s;
        ~Koniec() {
            if (--s.powiadomienia == 0 && s.zostalyPuste) s.Uprzatnij();
        }
    } koniec{*stan};
    ++stan->powiadomienia;
    // Subscribers added by a handler wait for the next notice.
    const std::size_t ilu = stan->wpisy.size();
    for (std::size_t i = 0; i < ilu && !stan->listaZniszczona; ++i) {
        if (!stan->wpisy[i].obsluga) continue;
        // A copy: the handler may end its own subscription, and a new
        // subscription may move the entries.
        const ListaSubskrypcji::Obsluga obsluga = stan->wpisy[i].obsluga;
        obsluga(adres);
    }
}

} // namespace kantrix
