// Library constants, the constant files and the start and end of the library.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "DUtils.h"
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

int32_t LitEntier32(const unsigned char* p) {
  const uint32_t u = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                     static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
  return static_cast<int32_t>(u);
}

// Binary form: NbGroupesDecimaux, then the groups, least significant first,
// signed 32-bit little-endian. A damaged file (see CreateGroupesStockes) is
// refused: the library's operations rely on the invariants it breaks.
void LitFormeBinaire(const std::string& nom, TMultiPrec& x) {
  std::ifstream f(nom, std::ios::binary);
  if (!f) throw Exception(MessageChargement);
  std::vector<unsigned char> octets((std::istreambuf_iterator<char>(f)),
                                    std::istreambuf_iterator<char>());
  if (f.bad() || octets.size() < 4 || octets.size() % 4 != 0) throw Exception(MessageChargement);

  const int32_t nbDecimaux = LitEntier32(octets.data());
  std::vector<int32_t> groupes;
  groupes.reserve(octets.size() / 4 - 1);
  for (std::size_t i = 4; i < octets.size(); i += 4)
    groupes.push_back(LitEntier32(octets.data() + i));
  x.CreateGroupesStockes(nbDecimaux, groupes);
  // A file of the count alone stays zero with its count as stored.
  if (groupes.empty()) x.NbGroupesDecimaux = nbDecimaux;
}

// Text form: the lines joined with nothing between them, parsed as a number.
void LitFormeTexte(const std::string& nom, TMultiPrec& x) {
  std::ifstream f(nom);
  if (!f) throw Exception(MessageChargement);
  std::string texte, ligne;
  while (std::getline(f, ligne)) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    texte += ligne;
  }
  if (f.bad()) throw Exception(MessageChargement);
  x.CreateChaine(texte);
}

}  // namespace

void TMultiPrec::CreateFichier(const std::string& fileName) {
  Create();
  TMultiPrec x;
  try {
    if (EstFormeTexte(fileName))
      LitFormeTexte(fileName, x);
    else
      LitFormeBinaire(fileName, x);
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
  MPLn2 = TMultiPrec::NewFichier("Data/Ln2_10000.CMP").release();
  MPLn10 = TMultiPrec::NewFichier("Data/Ln10_10000.CMP").release();
  MPPi = TMultiPrec::NewFichier("Data/Pi_10000.CMP").release();
  MPE = TMultiPrec::NewFichier("Data/e_10000.CMP").release();
  MPRadVersDegre = TMultiPrec::NewFichier("Data/RadVersDegre_10000.CMP").release();
  MPDegreVersRad = TMultiPrec::NewFichier("Data/DegreVersRad_10000.CMP").release();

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
