// Library constants, the constant files and the start and end of the library.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DUtils.h"
#include "Fichiers.h"
#include "FichiersNombres.h"
#include "Multiprecision.h"
#include "Multiprecision_Groupes.h"

using groupes::Base;

int32_t ChiffresGarde = 9;

TMultiPrec* MPPi = nullptr;
TMultiPrec* MPPiSur2 = nullptr;
TMultiPrec* MPPiSur4 = nullptr;
TMultiPrec* MPLn2 = nullptr;
TMultiPrec* MPLn5 = nullptr;
TMultiPrec* MPLn10 = nullptr;
TMultiPrec* MPE = nullptr;
TMultiPrec* MPUnDixieme = nullptr;
TMultiPrec* MPUnCinquieme = nullptr;
TMultiPrec* MPUnDemi = nullptr;
TMultiPrec* MPRadVersDegre = nullptr;
TMultiPrec* MPDegreVersRad = nullptr;

namespace {

const char* const MessageChargement = "Erreur: Chargement non effectué";

void Libere(TMultiPrec*& x) {
  delete x;
  x = nullptr;
}

// The nine constants set by ChargeConstantes.
void LibereConstantesChargees() {
  Libere(MPLn2);
  Libere(MPLn10);
  Libere(MPPi);
  Libere(MPE);
  Libere(MPRadVersDegre);
  Libere(MPDegreVersRad);
  Libere(MPLn5);
  Libere(MPPiSur4);
  Libere(MPPiSur2);
}

// A decimal such as 0.1 written with the current decimal separator.
TMultiPrec* NouveauDecimal(const char* decimales) {
  return TMultiPrec::NewChaine(std::string("0") + DecimalSeparator + decimales).release();
}

// True when the extension of the last path component contains "TXT", any case.
bool EstFormeTexte(const std::string& nom) {
  const std::string::size_type barre = nom.find_last_of('/');
  const std::string::size_type debut = barre == std::string::npos ? 0 : barre + 1;
  const std::string::size_type point = nom.find_last_of('.');
  if (point == std::string::npos || point < debut) return false;
  return MajusculesChaine(nom.substr(point)).find("TXT") != std::string::npos;
}

// The most that a number file can hold: a count and 2^31 - 1 groups, or as
// many bytes of text.
constexpr std::size_t MaxOctetsNombre = 4 * (std::size_t(INT32_MAX) + 1);

// Binary form: NbGroupesDecimaux, then the groups, least significant first,
// signed 32-bit little-endian. A damaged file (see CreateGroupesStockes) is
// refused: the library's operations rely on the invariants it breaks.
void LitFormeBinaire(const std::vector<unsigned char>& octets, TMultiPrec& x) {
  if (octets.size() < 4 || octets.size() % 4 != 0) throw Exception(MessageChargement);
  std::vector<int32_t> groupes = MotsFichier::Mots(octets);
  const int32_t nbDecimaux = groupes.front();
  groupes.erase(groupes.begin());
  x.CreateGroupesStockes(nbDecimaux, groupes);
  // A file of the count alone stays zero with its count as stored.
  if (groupes.empty()) x.NbGroupesDecimaux = nbDecimaux;
}

// Text form: the lines joined with nothing between them, parsed as a number.
void LitFormeTexte(const std::vector<unsigned char>& octets, TMultiPrec& x) {
  std::string texte;
  std::size_t debut = 0;
  while (debut < octets.size()) {
    std::size_t fin = debut;
    while (fin < octets.size() && octets[fin] != '\n') ++fin;
    std::size_t finLigne = fin;
    if (finLigne > debut && octets[finLigne - 1] == '\r') --finLigne;
    texte.append(octets.begin() + debut, octets.begin() + finLigne);
    debut = fin + 1;
  }
  x.CreateChaine(texte);
}

// The number of the regular file `nom`, in binary or text form; the file is
// refused when it holds more than `maximum` bytes.
void LitFichierNombre(const std::string& nom, std::size_t maximum, TMultiPrec& x) {
  const std::optional<std::vector<unsigned char>> octets = LitFichierRegulier(nom, maximum + 1);
  if (!octets || octets->size() > maximum) throw Exception(MessageChargement);
  if (EstFormeTexte(nom))
    LitFormeTexte(*octets, x);
  else
    LitFormeBinaire(*octets, x);
}

// A constant file and the constant it must hold: to the decimals its name
// gives, with the leading digits given (the integer part, then decimals by
// whole groups of nine).
struct TFichierConstante {
  const char* Nom;
  TMultiPrec** Constante;
  const char* Entier;
  const char* Decimales;
};

constexpr int32_t DecimalesConstantes = 10000;
const TFichierConstante FichiersConstantes[] = {
    {"Data/Ln2_10000.CMP", &MPLn2, "0", "693147180559945309417232121"},
    {"Data/Ln10_10000.CMP", &MPLn10, "2", "302585092994045684017991454"},
    {"Data/Pi_10000.CMP", &MPPi, "3", "141592653589793238462643383"},
    {"Data/e_10000.CMP", &MPE, "2", "718281828459045235360287471"},
    {"Data/RadVersDegre_10000.CMP", &MPRadVersDegre, "57", "295779513082320876798154814"},
    {"Data/DegreVersRad_10000.CMP", &MPDegreVersRad, "0", "017453292519943295769236907"},
};

// The constant of its file. A file that does not hold it is refused as a
// missing one: a count of decimal groups other than its decimals need, a value
// that is not positive, other leading digits, more bytes than it needs.
std::unique_ptr<TMultiPrec> ChargeConstante(const TFichierConstante& c) {
  const TMultiPrec debut(std::string(c.Entier) + DecimalSeparator + c.Decimales);
  const int32_t nbDecimaux = (DecimalesConstantes + 8) / 9;
  const int32_t nbEntiers = debut.Count() - debut.NbGroupesDecimaux;
  auto x = std::make_unique<TMultiPrec>();
  try {
    LitFichierNombre(c.Nom, 4 * std::size_t(1 + nbDecimaux + nbEntiers), *x);
  } catch (...) {
    throw Exception(MessageChargement);
  }
  bool sain = x->NbGroupesDecimaux == nbDecimaux && x->Signe() > 0 &&
              x->Count() - nbDecimaux == nbEntiers;
  for (int32_t i = 1; sain && i <= debut.Count(); ++i)
    sain = x->Groupe(x->Count() - i) == debut.Groupe(debut.Count() - i);
  if (!sain) throw Exception(MessageChargement);
  return x;
}

}  // namespace

void TMultiPrec::CreateFichier(const std::string& fileName) {
  Create();
  TMultiPrec x;
  try {
    LitFichierNombre(fileName, MaxOctetsNombre, x);
  } catch (...) {
    throw Exception(MessageChargement);
  }
  *this = std::move(x);
}

const TMultiPrec& Constante(const TMultiPrec* c) {
  if (c == nullptr) throw Exception(MessageChargement);
  return *c;
}

void TMultiPrec::CreateGroupesStockes(int32_t nbGroupesDecimaux,
                                      const std::vector<int32_t>& groupes) {
  Create();
  bool positif = false, negatif = false;
  for (const int32_t g : groupes) {
    if (g >= Base || g <= -Base) throw Exception(MessageChargement);
    positif = positif || g > 0;
    negatif = negatif || g < 0;
  }
  if (nbGroupesDecimaux < 0 || nbGroupesDecimaux > INT32_MAX / 9 || (positif && negatif))
    throw Exception(MessageChargement);
  FGroupes = groupes;
  NbGroupesDecimaux = nbGroupesDecimaux;
  Normalise();
}

void TMultiPrec::CreatePi() {
  if (this == MPPi) return;
  Create();
  Affecte(Constante(MPPi));
}

void DemarreBibliotheque() {
  Libere(MPUnDixieme);
  Libere(MPUnCinquieme);
  Libere(MPUnDemi);
  MPUnDixieme = NouveauDecimal("1");
  MPUnCinquieme = NouveauDecimal("2");
  MPUnDemi = NouveauDecimal("5");
  ChiffresGarde = 9;
  SeparationMilliers = true;
}

void TermineBibliotheque() {
  LibereConstantesChargees();
  Libere(MPUnDixieme);
  Libere(MPUnCinquieme);
  Libere(MPUnDemi);
}

void ChargeConstantes() {
  // A new load starts from nothing: a failing file leaves it and the later
  // constants unset, whatever an earlier load gave.
  LibereConstantesChargees();
  for (const TFichierConstante& c : FichiersConstantes) *c.Constante = ChargeConstante(c).release();

  auto ln5 = std::make_unique<TMultiPrec>();
  ln5->Soustrait(*MPLn10, *MPLn2);

  // 0.25 and 0.5 as exact groups, whatever the decimal separator.
  TMultiPrec quart, demi;
  quart.AjouteGroupe(250000000);
  quart.NbGroupesDecimaux = 1;
  demi.AjouteGroupe(500000000);
  demi.NbGroupesDecimaux = 1;
  auto piSur4 = std::make_unique<TMultiPrec>();
  auto piSur2 = std::make_unique<TMultiPrec>();
  piSur4->Multiplie(*MPPi, quart);
  piSur2->Multiplie(*MPPi, MPUnDemi != nullptr ? *MPUnDemi : demi);

  MPLn5 = ln5.release();
  MPPiSur4 = piSur4.release();
  MPPiSur2 = piSur2.release();
}
