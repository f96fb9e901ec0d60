// The settings file MPParam.par and the memory file MPMemoires.mem of the
// working folder. Every failure is silent: the reader keeps what it read
// before it. Only regular files are read, and no further than the format
// goes; the writer (EcritFichier) leaves the old file whole when a write
// fails. Without a working folder no file is read or written.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Editeur.h"
#include "Fichiers.h"
#include "FichiersNombres.h"
#include "Multiprecision.h"
#include "Parametres.h"
#include "UnitInit.h"
#include "UnitNaive.h"
#include "UnitPolonaise.h"

namespace {

constexpr int32_t Terminateur = 1000000000;  // ends a number block; no group takes it
constexpr size_t TailleParametres = 24;
// A number read from the memory file may have at most this many zero groups
// between the decimal point and its first group: as many as the smallest number
// a text can give, so that whatever was typed or pasted comes back.
constexpr int32_t MaxGroupesZerosTete = TMultiPrec::ExposantMaximal / 9 + 1;

// The words of the memory file, one after the other.
class TLecteur {
public:
  explicit TLecteur(const std::string& chemin) : F(chemin) {}
  bool Ouvert() const { return F.Ouvert(); }
  bool Lit(int32_t& mot) {
    unsigned char b[4];
    if (F.Lit(b, 4) != 4) return false;
    mot = MotsFichier::Lit(b);
    return true;
  }
private:
  TFichierLu F;
};

// The settings record from its 24 bytes. A Boolean byte other than 0 is true;
// a number of decimals outside 0..5000 is brought into that range; an angle
// unit or a mode other than 0 and 1 takes its default. The alignment bytes
// are kept as read.
TParametres DecodeParametres(const unsigned char* b) {
  TParametres p;
  p.ArrondiMinimum = b[0] != 0;
  std::copy(b + 1, b + 4, p.Alignement1);
  const int32_t n = MotsFichier::Lit(b + 4);
  p.NbDecimales = n < 0 ? 0 : (n > MaxDecimales ? MaxDecimales : n);
  const int32_t unite = MotsFichier::Lit(b + 8);
  p.UniteAngle = (unite == 0 || unite == 1) ? unite : 0;
  p.TrigoHyperbolique = b[12] != 0;
  std::copy(b + 13, b + 16, p.Alignement2);
  const int32_t mode = MotsFichier::Lit(b + 16);
  p.ModeAlgebrique = (mode == 0 || mode == 1) ? mode : 1;
  p.AfficheBezout = b[20] != 0;
  std::copy(b + 21, b + 24, p.Alignement3);
  return p;
}

std::vector<unsigned char> EncodeParametres(const TParametres& p) {
  std::vector<unsigned char> b;
  b.push_back(p.ArrondiMinimum ? 1 : 0);
  b.insert(b.end(), p.Alignement1, p.Alignement1 + 3);
  MotsFichier::Ajoute(b, p.NbDecimales);
  MotsFichier::Ajoute(b, p.UniteAngle);
  b.push_back(p.TrigoHyperbolique ? 1 : 0);
  b.insert(b.end(), p.Alignement2, p.Alignement2 + 3);
  MotsFichier::Ajoute(b, p.ModeAlgebrique);
  b.push_back(p.AfficheBezout ? 1 : 0);
  b.insert(b.end(), p.Alignement3, p.Alignement3 + 3);
  return b;
}

// Gives `cible` the number of a block as read: its count of decimal groups and
// its groups, least significant first, in normal form. A number that cannot be
// sound (a stored form that no number has, or too many zeros after the point)
// becomes zero.
void AffecteBloc(TMultiPrec& cible, int32_t entete, const std::vector<int32_t>& groupes) {
  try {
    cible.CreateGroupesStockes(entete, groupes);
  } catch (const Exception&) {
    return;  // left zero
  }
  if (cible.NbGroupesDecimaux - cible.Count() > MaxGroupesZerosTete) cible.Create();
}

// Reads one number block into `cible`; false when the file ended first (the
// number then holds what was read of it).
bool LitBloc(TLecteur& f, TMultiPrec& cible) {
  int32_t entete;
  if (!f.Lit(entete)) return false;
  std::vector<int32_t> groupes;
  int32_t mot;
  bool complet = true;
  while (true) {
    if (!f.Lit(mot)) {
      complet = false;
      break;
    }
    if (mot == Terminateur) break;
    groupes.push_back(mot);
  }
  AffecteBloc(cible, entete, groupes);
  return complet;
}

// The bytes of a number block: the number as stored, then the terminator.
void AjouteBloc(std::vector<unsigned char>& octets, const TMultiPrec& x) {
  MotsFichier::AjouteNombre(octets, x);
  MotsFichier::Ajoute(octets, Terminateur);
}

TMultiPrec& CibleBloc(int k) { return k <= 9 ? *Pile[k] : *Memoires[k - 9]; }

// The number in the editor of the calculator window of the current mode, as
// shown; none when its text is not a number.
std::optional<TMultiPrec> ValeurEditeur() {
  TEditeur* editeur = nullptr;
  if (Parametres.ModeAlgebrique != 0) {
    if (FicheNaive) editeur = FicheNaive->Memo1;
  } else if (FichePolonaise) {
    editeur = FichePolonaise->Memo1;
  }
  if (!editeur) return std::nullopt;
  try {
    return TMultiPrec(editeur->Text());
  } catch (...) {
    return std::nullopt;
  }
}

void CocheBezout(bool coche) {
  if (FichePolonaise) FichePolonaise->PgcdAffichecoefdeBezout1->setChecked(coche);
  if (FicheNaive) FicheNaive->PgcdAfficherlescoefficientsdeBezout1->setChecked(coche);
}

}  // namespace

void LitParametres() {
  try {
    const std::optional<std::vector<unsigned char>> b =
        LitFichierRegulier(CheminTravail("MPParam.par"), TailleParametres);
    if (b && b->size() == TailleParametres) {
      Parametres = DecodeParametres(b->data());
      CocheBezout(Parametres.AfficheBezout);
      return;
    }
  } catch (...) {
  }
  Parametres = TParametres();
}

void EcritParametres() {
  try {
    EcritFichier(CheminTravail("MPParam.par"), EncodeParametres(Parametres));
  } catch (...) {
  }
}

void LitMemoires() {
  try {
    TLecteur f(CheminTravail("MPMemoires.mem"));
    if (!f.Ouvert()) return;
    for (int k = 0; k <= 19; ++k)
      if (!LitBloc(f, CibleBloc(k))) return;
    TMultiPrec editeur;
    if (!LitBloc(f, editeur)) return;
    const std::string texte = editeur.VersChaineArrondie(Parametres.NbDecimales);
    if (FichePolonaise) FichePolonaise->Memo1->SetText(texte);
    if (FicheNaive) FicheNaive->Memo1->SetText(texte);
    int32_t drapeau;
    if (!f.Lit(drapeau)) return;
    if (drapeau == 1 && FichePolonaise) FichePolonaise->Empile();
  } catch (...) {
  }
}

void EcritMemoires() {
  try {
    std::vector<unsigned char> octets;
    for (int k = 0; k <= 19; ++k) AjouteBloc(octets, CibleBloc(k));
    // An editor text that is not a number ends the file after the registers.
    if (const std::optional<TMultiPrec> valeur = ValeurEditeur()) {
      AjouteBloc(octets, *valeur);
      MotsFichier::Ajoute(octets, 0);  // EmpilerAuDemarrage
    }
    EcritFichier(CheminTravail("MPMemoires.mem"), octets);
  } catch (...) {
  }
}
