#pragma once
// Change notices of a memory table. Whoever listens holds a `Subskrypcja`;
// the notices stop when that handle is destroyed, so a listener that goes
// away can never be called again. The handle may outlive the table, and a
// handler may end any subscription, its own included, while a notice runs.
#include <cstdint>
#include <functional>
#include <memory>

namespace kantrix {

struct StanSubskrypcji;

class Subskrypcja {
public:
    Subskrypcja() = default;
    Subskrypcja(Subskrypcja&& inna) noexcept;
    Subskrypcja& operator=(Subskrypcja&& inna) noexcept;
    Subskrypcja(const Subskrypcja&) = delete;
    Subskrypcja& operator=(const Subskrypcja&) = delete;
    ~Subskrypcja() { Zakoncz(); }

    // No further notices reach the handler; nothing happens when the
    // subscription has already ended or its table is gone.
    void Zakoncz() noexcept;
    bool Aktywna() const;

private:
    friend class ListaSubskrypcji;
    Subskrypcja(std::weak_ptr<StanSubskrypcji> stan, std::uint64_t numer) noexcept
        : stan_(std::move(stan)), numer_(numer) {}

    std::weak_ptr<StanSubskrypcji> stan_;
    std::uint64_t numer_ = 0;
};

// The subscribers of one table, notified in the order they subscribed.
// The subscribers belong to the table object, not to its contents: a copy
// starts with none, and assigning contents keeps the table's own.
class ListaSubskrypcji {
public:
    using Obsluga = std::function<void(int adres)>;

    ListaSubskrypcji() = default;
    ListaSubskrypcji(const ListaSubskrypcji&) noexcept {}
    ListaSubskrypcji(ListaSubskrypcji&&) noexcept {}
    ListaSubskrypcji& operator=(const ListaSubskrypcji&) noexcept { return *this; }
    ListaSubskrypcji& operator=(ListaSubskrypcji&&) noexcept { return *this; }
    ~ListaSubskrypcji(); // no handler is called after this, not even in a notice under way

    [[nodiscard]] Subskrypcja Subskrybuj(Obsluga obsluga);

    // Calls every handler subscribed when the notice starts and still
    // subscribed when its turn comes.
    void Powiadom(int adres) const {
        if (stan_) powiadomWszystkich(adres);
    }

private:
    void powiadomWszystkich(int adres) const;

    // Made at the first subscription; handles see it through weak pointers.
    std::shared_ptr<StanSubskrypcji> stan_;
};

} // namespace kantrix
