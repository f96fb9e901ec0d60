// The settings file MPParam.par and the memory file MPMemoires.mem of the
// working folder. Every failure is silent: the reader keeps what it read
// before it. The writers write a temporary file in the same folder that then
// replaces the old file, so that a failed write leaves the old file whole.
#include <QSaveFile>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Editeur.h"
#include "Multiprecision.h"
#include "Parametres.h"
#include "Platform.h"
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

int32_t Mot(const unsigned char* p) {
  return static_cast<int32_t>(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
                              uint32_t(p[3]) << 24);
}

void PoseMot(unsigned char* p, int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(u >> (8 * i));
}

class TLecteur {
public:
  explicit TLecteur(const std::string& chemin) : F(chemin, std::ios::binary) {}
  bool Ouvert() const { return F.is_open(); }
  bool Lit(int32_t& mot) {
    unsigned char b[4];
    if (!F.read(reinterpret_cast<char*>(b), 4)) return false;
    mot = Mot(b);
    return true;
  }
private:
  std::ifstream F;
};

// The settings record from its 24 bytes. A Boolean byte other than 0 is true;
// a number of decimals outside 0..5000 is brought into that range; an angle
// unit or a mode other than 0 and 1 takes its default. The alignment bytes
// are kept as read.
TParametres DecodeParametres(const unsigned char* b) {
  TParametres p;
  p.ArrondiMinimum = b[0] != 0;
  std::copy(b + 1, b + 4, p.Alignement1);
  const int32_t n = Mot(b + 4);
  p.NbDecimales = n < 0 ? 0 : (n > MaxDecimales ? MaxDecimales : n);
  const int32_t unite = Mot(b + 8);
  p.UniteAngle = (unite == 0 || unite == 1) ? unite : 0;
  p.TrigoHyperbolique = b[12] != 0;
  std::copy(b + 13, b + 16, p.Alignement2);
  const int32_t mode = Mot(b + 16);
  p.ModeAlgebrique = (mode == 0 || mode == 1) ? mode : 1;
  p.AfficheBezout = b[20] != 0;
  std::copy(b + 21, b + 24, p.Alignement3);
  return p;
}

std::array<unsigned char, TailleParametres> EncodeParametres(const TParametres& p) {
  std::array<unsigned char, TailleParametres> b{};
  b[0] = p.ArrondiMinimum ? 1 : 0;
  std::copy(p.Alignement1, p.Alignement1 + 3, b.begin() + 1);
  PoseMot(&b[4], p.NbDecimales);
  PoseMot(&b[8], p.UniteAngle);
  b[12] = p.TrigoHyperbolique ? 1 : 0;
  std::copy(p.Alignement2, p.Alignement2 + 3, b.begin() + 13);
  PoseMot(&b[16], p.ModeAlgebrique);
  b[20] = p.AfficheBezout ? 1 : 0;
  std::copy(p.Alignement3, p.Alignement3 + 3, b.begin() + 21);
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

// Writes a file of the working folder: what it writes replaces the old file
// when Termine succeeds; until then, and whenever a write fails, the old file
// stays as it was.
class TEcrivain {
public:
  explicit TEcrivain(const std::string& chemin) : F(TexteQt(chemin)) {
    FOuvert = F.open(QIODevice::WriteOnly);
  }
  bool Ouvert() const { return FOuvert; }
  void Ecrit(const unsigned char* b, size_t n) {
    const auto taille = static_cast<qint64>(n);
    if (F.write(reinterpret_cast<const char*>(b), taille) != taille)
      throw std::ios_base::failure("écriture");
  }
  void Ecrit(int32_t mot) {
    unsigned char b[4];
    PoseMot(b, mot);
    Ecrit(b, 4);
  }
  void EcritNombre(const TMultiPrec& x) {
    Ecrit(x.NbGroupesDecimaux);
    for (int32_t g : x.Groupes()) Ecrit(g);
    Ecrit(Terminateur);
  }
  // The buffered bytes are flushed first: a failure there keeps the old file
  // too, which the commit alone does not see.
  void Termine() {
    if (F.flush()) F.commit();
  }
private:
  QSaveFile F;
  bool FOuvert = false;
};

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
    std::ifstream f(CheminTravail("MPParam.par"), std::ios::binary);
    unsigned char b[TailleParametres];
    if (f.is_open() && f.read(reinterpret_cast<char*>(b), TailleParametres)) {
      Parametres = DecodeParametres(b);
      CocheBezout(Parametres.AfficheBezout);
      return;
    }
  } catch (...) {
  }
  Parametres = TParametres();
}

void EcritParametres() {
  try {
    TEcrivain f(CheminTravail("MPParam.par"));
    if (!f.Ouvert()) return;
    const auto b = EncodeParametres(Parametres);
    f.Ecrit(b.data(), b.size());
    f.Termine();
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
    TEcrivain f(CheminTravail("MPMemoires.mem"));
    if (!f.Ouvert()) return;
    for (int k = 0; k <= 19; ++k) f.EcritNombre(CibleBloc(k));
    // An editor text that is not a number ends the file after the registers.
    if (const std::optional<TMultiPrec> valeur = ValeurEditeur()) {
      f.EcritNombre(*valeur);
      f.Ecrit(0);  // EmpilerAuDemarrage
    }
    f.Termine();
  } catch (...) {
  }
}
