// The multiprecision decimal number TMultiPrec: groups of nine decimal digits
// (base 1000000000), least significant first, every group carrying the sign.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "SysUtils.h"

// Mathematical error of the library; the message is shown to the user.
class EMathMultiPrec : public Exception {
public:
  using Exception::Exception;
};

// The user abandoned a calculation: "Abandon du calcul".
class EStopCalcul : public Exception {
public:
  EStopCalcul() : Exception("Abandon du calcul") {}
};

// The parse's refusal of a text that is not a number; the calculator windows
// refuse an editor that holds none in the same words.
extern const char* const MessageExpressionNumerique;

// Runs Corps. An abandon passes unchanged; every other failure of the class
// TCapture is replaced by a TErreur whose message is Message, or what
// Message() gives at that moment. Failures of other classes pass unchanged.
template <class TErreur = EMathMultiPrec, class TCapture = std::exception, class FCorps,
          class FMessage>
void SaufAbandon(FCorps&& Corps, FMessage&& Message) {
  try {
    Corps();
  } catch (const EStopCalcul&) {
    throw;
  } catch (const TCapture&) {
    if constexpr (std::is_invocable_v<FMessage>)
      throw TErreur(Message());
    else
      throw TErreur(std::string(Message));
  }
}

// ---------------------------------------------------------------------------
// Abandon poll and platform hooks. The hooks default to doing nothing; the
// application installs its own at start, tests install theirs.

// Handle of the abandon button of the active calculator window.
extern void* HandleAbandon;
// True when a mouse press/release/double click on the window `handle` is pending.
extern std::function<bool(void* handle)> CrochetAbandonEnAttente;
// Lets the application process its pending messages.
extern std::function<void()> CrochetTraiteMessages;
// Sets the application-wide mouse cursor back to the default one.
extern std::function<void()> CrochetCurseurParDefaut;

// Raises EStopCalcul when the abandon hook reports a pending press.
void TesteAbandon();
// Calls CrochetTraiteMessages when installed.
void TraiteMessages();
// Calls CrochetCurseurParDefaut when installed.
void CurseurParDefaut();

// ---------------------------------------------------------------------------

class TMultiPrec {
public:
  // --- Number type -----------------------------------------------------------
  TMultiPrec() = default;                      // Create: zero, ModeAngle 0
  explicit TMultiPrec(const std::string& s);   // CreateChaine
  // A new object: value copied, ModeAngle 0 (no operation copies ModeAngle).
  TMultiPrec(const TMultiPrec& a);
  TMultiPrec(TMultiPrec&& a) noexcept;
  // Assignment is Affecte: the target keeps its ModeAngle.
  TMultiPrec& operator=(const TMultiPrec& a);
  TMultiPrec& operator=(TMultiPrec&& a) noexcept;
  ~TMultiPrec() = default;

  // Constructors re-run on an existing number: reset to zero, then the value;
  // ModeAngle kept.
  void Create();
  void CreateChaine(const std::string& s);

  void Clear();  // removes the groups; NbGroupesDecimaux and ModeAngle kept
  void Affecte(const TMultiPrec& a);
  int32_t Count() const { return static_cast<int32_t>(FGroupes.size()); }
  int32_t Groupe(int32_t i) const;  // 0 past the end; EListError when i < 0
  const std::vector<int32_t>& Groupes() const { return FGroupes; }
  void AjouteGroupe(int32_t g);
  void TronqueGroupes(int32_t n);
  void InsereZeros(int32_t k, bool compte);
  void Normalise();
  void HarmoniseSignes();
  int32_t Signe() const;
  int32_t Compare(const TMultiPrec& b) const;
  bool EstEntier() const { return NbGroupesDecimaux == 0; }
  void Oppose(const TMultiPrec& a);
  void ValeurAbsolue(const TMultiPrec& a);
  void Tronque(const TMultiPrec& a);
  void PartieEntiere(const TMultiPrec& a);
  void PartieFractionnaire(const TMultiPrec& a);
  void DecaleVirgule(const TMultiPrec& a, int32_t k);
  void PuissanceDeDix(int32_t k);
  int32_t OrdreDeGrandeur() const;
  void ApproximationReelle(long double& mantisse, int32_t& exposant) const;
  int64_t VersEntier64() const;
  long double VersReel() const;
 private:
  void AjouteEntier(int32_t c);  // integer target += c, with the carries of the sum
 public:

  // --- Text form and rounding ------------------------------------------------
  // Reads [sign] digits [separator digits] [e|E [sign] digits], spaces ignored.
  // The exponent is bounded: |exponent| <= ExposantMaximal, else the parse fails.
  static constexpr int32_t ExposantMaximal = 100000000;
  void AffecteChaine(const std::string& s);
  std::string VersChaine() const;
  std::string VersChaineGroupee() const;
  std::string VersChaineArrondie(int32_t n) const;
  // Half away from zero; a negative n rounds to a multiple of 10^-n.
  void Arrondit(int32_t n);

  // --- Exact arithmetic --------------------------------------------------------
  void Ajoute(const TMultiPrec& a, const TMultiPrec& b);
  void Soustrait(const TMultiPrec& a, const TMultiPrec& b);
  void MultiplieParEntier(const TMultiPrec& a, int32_t m);
  void Multiplie(const TMultiPrec& a, const TMultiPrec& b);
  void Carre(const TMultiPrec& a);
  void CopieGroupes(const TMultiPrec& src, int32_t de, int32_t a);
  void InsereGroupe(int32_t v);
private:
  // Ajoute (oppose false) and Soustrait (oppose true).
  void AjouteSigne(const TMultiPrec& a, const TMultiPrec& b, bool oppose);
public:

  // --- Long division -----------------------------------------------------------
  void Divise(const TMultiPrec& a, const TMultiPrec& b, int32_t n);
  void Inverse(const TMultiPrec& a, int32_t n);
  void DivisionEntiere(const TMultiPrec& a, const TMultiPrec& b, TMultiPrec& r);
  void DivisionLongue(const TMultiPrec& a, const TMultiPrec& b, TMultiPrec& r, int32_t n);
  int32_t PremierGroupeQuotient(const TMultiPrec& a, const TMultiPrec& b, TMultiPrec& r,
                                int32_t& suivant);
  int32_t GroupeQuotientSuivant(TMultiPrec& r, const TMultiPrec& b);
  void EstimeQuotient(const TMultiPrec& r, const TMultiPrec& b, TMultiPrec& t, int32_t& q);
  void AjusteQuotientBas(const TMultiPrec& r, const TMultiPrec& b, TMultiPrec& t, int32_t& q,
                         int32_t pas);
  void AjusteQuotientHaut(const TMultiPrec& r, const TMultiPrec& b, TMultiPrec& t, int32_t& q,
                          int32_t pas);

  // --- Powers, exponential and square root ---------------------------------------
  long double LnApproche() const;
  void PuissanceEntiere(const TMultiPrec& a, int64_t e);
  void PuissanceEntiereArrondie(const TMultiPrec& a, int32_t n, int64_t e);
  void Exponentielle(const TMultiPrec& a, int32_t n);
  void ExponentielleSerie(const TMultiPrec& x, int32_t n);
  void RacineCarree(const TMultiPrec& a, int32_t n);

  // --- Logarithm and inverse circular functions ------------------------------------
  void Ln(const TMultiPrec& a, int32_t n);
  void LnSerie(const TMultiPrec& x, int32_t p);
  void ArcTangente(const TMultiPrec& a, int32_t n);
  void ArcSinus(const TMultiPrec& a, int32_t n);
  void ArcCosinus(const TMultiPrec& a, int32_t n);
  void ArcTangenteSerie(const TMultiPrec& x, int32_t p);
  void ArcTangenteRadians(const TMultiPrec& a, int32_t n);
  void ArcSinusRadians(const TMultiPrec& a, int32_t n);

  // --- Circular and hyperbolic functions ---------------------------------------------
  void Sinus(const TMultiPrec& a, int32_t n);
  void Cosinus(const TMultiPrec& a, int32_t n);
  void Tangente(const TMultiPrec& a, int32_t n);
  void SinusSerie(const TMultiPrec& x, int32_t p);
  void CosinusSerie(const TMultiPrec& x, int32_t p);
  void SinusRadians(const TMultiPrec& a, int32_t n);
  void CosinusRadians(const TMultiPrec& a, int32_t n);
  void TangenteRadians(const TMultiPrec& a, int32_t n);
  void TangenteHyperbolique(const TMultiPrec& a, int32_t n);
  void SinusHyperbolique(const TMultiPrec& a, int32_t n);
  void CosinusHyperbolique(const TMultiPrec& a, int32_t n);
  void ArcTangenteHyperbolique(const TMultiPrec& a, int32_t n);
  void ArcSinusHyperbolique(const TMultiPrec& a, int32_t n);
  void ArcCosinusHyperbolique(const TMultiPrec& a, int32_t n);

  // --- Real powers ---------------------------------------------------------------------
  void Puissance(const TMultiPrec& a, const TMultiPrec& b, int32_t n, bool forceReel);
  void PuissanceReelle(const TMultiPrec& x, const TMultiPrec& y, int32_t n);
  void PuissanceReellePositive(const TMultiPrec& x, const TMultiPrec& y, int32_t n);

  // --- Integer functions -----------------------------------------------------------------
  void CreateFactorielle(int64_t n);
  void CreateCombinaisons(int64_t n, int64_t p);
  void CreatePartitions(int32_t n);
  void PGCD(const TMultiPrec& a, const TMultiPrec& b);
  void PPCM(const TMultiPrec& a, const TMultiPrec& b);
  void Bezout(const TMultiPrec& a, const TMultiPrec& b, TMultiPrec& u, TMultiPrec& v);
private:
  // Swaps the values (groups and decimal groups) of x and y; ModeAngle stays.
  static void EchangeValeurs(TMultiPrec& x, TMultiPrec& y);
  // Euclid's steps on a, b > 0 until b divides a, b then the gcd: each step
  // polls (a step with a one-group quotient polls nowhere else), divides, and
  // when the remainder r is not zero makes a := b, b := r and calls pas(q).
  static void Euclide(TMultiPrec& a, TMultiPrec& b,
                      const std::function<void(const TMultiPrec& q)>& pas);
public:

  // --- Constants and constant files ----------------------------------------------------------
  void CreateFichier(const std::string& fileName);
  void CreatePi();
  // The number stored as a count of decimal groups and the groups, least
  // significant first (the form of the constant and memory files), in normal
  // form. A stored form that no number has fails with Exception "Erreur:
  // Chargement non effectué", the number left zero: a group of 10^9 or more in
  // magnitude, groups of both signs, a negative count, or a count whose
  // decimals a signed 32-bit count cannot hold.
  void CreateGroupesStockes(int32_t nbGroupesDecimaux, const std::vector<int32_t>& groupes);

  // New numbers from the constructors above (nothing is made when they fail).
  static std::unique_ptr<TMultiPrec> NewChaine(const std::string& s) {
    auto p = std::make_unique<TMultiPrec>(); p->CreateChaine(s); return p;
  }
  static std::unique_ptr<TMultiPrec> NewFactorielle(int64_t n) {
    auto p = std::make_unique<TMultiPrec>(); p->CreateFactorielle(n); return p;
  }
  static std::unique_ptr<TMultiPrec> NewCombinaisons(int64_t n, int64_t k) {
    auto p = std::make_unique<TMultiPrec>(); p->CreateCombinaisons(n, k); return p;
  }
  static std::unique_ptr<TMultiPrec> NewPartitions(int32_t n) {
    auto p = std::make_unique<TMultiPrec>(); p->CreatePartitions(n); return p;
  }
  static std::unique_ptr<TMultiPrec> NewFichier(const std::string& fileName) {
    auto p = std::make_unique<TMultiPrec>(); p->CreateFichier(fileName); return p;
  }
  static std::unique_ptr<TMultiPrec> NewPi() {
    auto p = std::make_unique<TMultiPrec>(); p->CreatePi(); return p;
  }

  int32_t NbGroupesDecimaux = 0;
  int32_t ModeAngle = 0;

private:
  std::vector<int32_t> FGroupes;  // least significant first
};

// List of numbers owning its elements.
class TMPListe {
public:
  int32_t Count() const { return static_cast<int32_t>(FElements.size()); }
  TMultiPrec& Element(int32_t i);  // EListError outside 0..Count-1
  void Ajoute(std::unique_ptr<TMultiPrec> x);
  void Clear() { FElements.clear(); }
private:
  std::vector<std::unique_ptr<TMultiPrec>> FElements;
};

// ---------------------------------------------------------------------------
// Library settings and constants.

extern int32_t ChiffresGarde;      // guard decimals of the transcendental functions (9)
extern bool SeparationMilliers;    // grouped text puts spaces between groups of three

// Owned by the library; unset (null) until ChargeConstantes, read-only afterwards.
extern TMultiPrec* MPPi;
extern TMultiPrec* MPPiSur2;
extern TMultiPrec* MPPiSur4;
extern TMultiPrec* MPLn2;
extern TMultiPrec* MPLn5;
extern TMultiPrec* MPLn10;
extern TMultiPrec* MPE;
extern TMultiPrec* MPUnDixieme;
extern TMultiPrec* MPUnCinquieme;
extern TMultiPrec* MPUnDemi;
extern TMultiPrec* MPRadVersDegre;
extern TMultiPrec* MPDegreVersRad;

// Library start and end (the application calls them once each).
void DemarreBibliotheque();
void TermineBibliotheque();
// Loads the six constant files from Data/ under the current directory.
void ChargeConstantes();
// The constant c; "Erreur: Chargement non effectué" when it was never loaded.
const TMultiPrec& Constante(const TMultiPrec* c);
