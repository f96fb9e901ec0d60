// Writes the six constant files: GenereConstantes [folder [decimals]]
// (by default Data and 10000): <folder>/Pi_<decimals>.CMP and its siblings.
#include <cstdio>
#include <filesystem>
#include <string>

#include "CalculConstantes.h"
#include "Multiprecision.h"

int main(int argc, char** argv) {
  try {
    const std::string dossier = argc > 1 ? argv[1] : "Data";
    const int32_t n = argc > 2 ? StrToInt(argv[2]) : 10000;
    if (argc > 3 || n < 1 || n > 100000) {
      std::fprintf(stderr, "usage: GenereConstantes [dossier [décimales de 1 à 100000]]\n");
      return 2;
    }
    DemarreBibliotheque();
    std::filesystem::create_directories(dossier);
    double total = 0;
    // Genere returns only once all six values are computed and shown correctly rounded, so a
    // failure there leaves no constant file written, and no line is printed before then.
    for (const auto& c : CalculConstantes::Genere(n)) {
      const std::string nom = dossier + "/" + CalculConstantes::NomFichier(c.Nom, n);
      CalculConstantes::EcritFichier(nom, c.Valeur);
      // Adds up computation time only, not the writing. Ln10 adds almost nothing, since its value
      // is worked out while Ln2 is timed.
      total += c.Secondes;
      std::printf("%-40s %8.2f s\n", nom.c_str(), c.Secondes);
    }
    std::printf("total %.2f s\n", total);
    TermineBibliotheque();
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "GenereConstantes: %s\n", e.what());
    return 1;
  }
}
