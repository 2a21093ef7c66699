/*
 * Turns stored log blocks back into display lines. KawalkiLogu feeds the blocks through a single
 * SkladaczLinii, so a line cut by a block boundary is joined again before its conversion, and
 * takes the finished lines out after every tenth block.
 */
#include "storage/LinieLogu.h"

#include "core/FormatLogu.h"
#include "core/Kodowanie.h"

namespace kantrix {

void SkladaczLinii::Dodaj(std::string_view bajty) {
    for (char b : bajty) {
        if (b == '\r') {
            // Converted only once complete: the limit of 80 counts Windows-1250 bytes, so the
            // UTF-8 text may take more.
            gotowe_.push_back(ZCp1250(biezaca_));
            biezaca_.clear();
        } else if (biezaca_.size() < MaksDlugoscLiniiLogu) {
            biezaca_.push_back(b);
        }
    }
}

std::vector<std::string> SkladaczLinii::OdbierzLinie() {
    std::vector<std::string> wynik;
    // The swap leaves gotowe_ empty and does not touch biezaca_.
    wynik.swap(gotowe_);
    return wynik;
}

void SkladaczLinii::DomknijLinie() {
    if (biezaca_.empty()) return;
    gotowe_.push_back(ZCp1250(biezaca_));
    biezaca_.clear();
}

std::vector<std::vector<std::string>> KawalkiLogu(const std::vector<std::string>& bloki, bool niepelny,
                                                  bool pelny) {
    std::vector<std::vector<std::string>> kawalki;
    SkladaczLinii skladacz;
    for (std::size_t i = 0; i < bloki.size(); ++i) {
        skladacz.Dodaj(bloki[i]);
        // The unfinished line is not part of a chunk: it continues in the next one.
        if ((i + 1) % BlokiNaKawalek == 0) kawalki.push_back(skladacz.OdbierzLinie());
    }
    skladacz.DomknijLinie();
    // Added even when it holds no lines, so back() below is valid for a log without blocks too; 20
    // blocks give three chunks.
    kawalki.push_back(skladacz.OdbierzLinie());
    if (niepelny)
        kawalki.back().emplace_back(TekstBrakuResztyLogu);
    else if (pelny)
        kawalki.back().emplace_back(TekstPelnegoLogu);
    return kawalki;
}

std::vector<std::string> PodsumowanieNaZywo(std::string_view czas, int ocena, int liczbaBledow) {
    return {
        "",
        "",
        std::string(format_logu::DlugoscGwiazdek, '*'),
        format_logu::LiniaKonca("\t", czas),
        format_logu::LiniaOceny("\t", ocena),
        format_logu::LiniaBledow("\t", liczbaBledow),
    };
}

} // namespace kantrix
