// Library constants and constant files: the committed Data files against
// independently computed digits, their regeneration, and damaged files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <typeinfo>
#include <vector>

#include <sys/stat.h>

#include "../../tools/CalculConstantes.h"
#include "Multiprecision.h"

namespace fs = std::filesystem;

namespace {

// A file that can't be opened gives an empty string here, not an error, so a wrong path shows up
// later, when the text is turned into a number.
std::string LitTexte(const fs::path& chemin) {
  std::ifstream f(chemin);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// The stream is a local, so the bytes are flushed and the file closed on return; a caller can read
// the file straight afterwards.
void EcritOctets(const fs::path& chemin, const std::vector<unsigned char>& octets) {
  std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(octets.data()),
          static_cast<std::streamsize>(octets.size()));
}

// Writes each integer as four bytes, low byte first, whatever the byte order of the machine. The
// cast to unsigned keeps the shift well defined for negative values: -1 gives FF FF FF FF.
void EcritEntiers(const fs::path& chemin, const std::vector<int32_t>& v) {
  std::vector<unsigned char> octets;
  for (int32_t x : v)
    for (int i = 0; i < 4; ++i)
      octets.push_back(static_cast<unsigned char>((static_cast<uint32_t>(x) >> (8 * i)) & 0xFF));
  EcritOctets(chemin, octets);
}

// A reference text ("." as the point) as a number.
TMultiPrec Reference(const std::string& fichier) {
  // Trailing line ends are cut and the point becomes DecimalSeparator before the text reaches the
  // TMultiPrec constructor.
  std::string t = LitTexte(fs::path(NUMERELLE_TEST_DATA) / "constantes" / fichier);
  while (!t.empty() && (t.back() == '\n' || t.back() == '\r')) t.pop_back();
  for (char& c : t)
    if (c == '.') c = DecimalSeparator;
  return TMultiPrec(t);
}

// The exact failure of the constant files: the base class, one message.
void AttendEchecChargement(const std::function<void()>& f) {
  // Catching by reference keeps the dynamic type, so typeid tells Exception itself from a class
  // derived from it. A derived exception is caught here too, but fails the type check.
  try {
    f();
    ADD_FAILURE() << "no failure";
  } catch (const Exception& e) {
    EXPECT_EQ(typeid(e), typeid(Exception));
    EXPECT_EQ(e.Message, "Erreur: Chargement non effectué");
  }
}

// Each test starts with the library started and the constants loaded from
// the source tree, and leaves them so, in the directory it found.
class Constantes : public ::testing::Test {
protected:
  void SetUp() override {
    // The old directory is saved before the first change, since TearDown goes back to it.
    // ChargeConstantes looks for Data below the current directory, so the move to the source tree
    // must come before the load. NUMERELLE_SOURCE_DIR has to be absolute, because TearDown may use
    // it while the current directory is temp_.
    ancien_ = fs::current_path();
    fs::current_path(NUMERELLE_SOURCE_DIR);
    DemarreBibliotheque();
    ChargeConstantes();
    // mkdtemp replaces the six X in place, so the template must be a writable array and not a
    // pointer to a literal.
    char modele[] = "/tmp/constantes_XXXXXX";
    ASSERT_NE(mkdtemp(modele), nullptr);
    temp_ = modele;
  }
  void TearDown() override {
    // A test may end with constants unset and with temp_ as its directory. The good constants are
    // reloaded from the source tree first, and temp_ is removed only once the process has left it.
    fs::current_path(NUMERELLE_SOURCE_DIR);
    ChargeConstantes();
    fs::current_path(ancien_);
    fs::remove_all(temp_);
  }
  fs::path ancien_, temp_;
};

TEST_F(Constantes, LibraryStartSetsTheDecimalsAndSettings) {
  EXPECT_EQ(ChiffresGarde, 9);
  EXPECT_TRUE(SeparationMilliers);
  ASSERT_NE(MPUnDixieme, nullptr);
  EXPECT_EQ(MPUnDixieme->Compare(TMultiPrec("1e-1")), 0);
  EXPECT_EQ(MPUnCinquieme->Compare(TMultiPrec("2e-1")), 0);
  EXPECT_EQ(MPUnDemi->Compare(TMultiPrec("5e-1")), 0);
}

// Every digit of the committed files against digits computed independently.
TEST_F(Constantes, CommittedFilesHoldTheReferenceDigits) {
  // The table holds the addresses of the global pointers, so a constant that was not loaded is
  // reported by the null check below before anything dereferences it.
  const struct { TMultiPrec* const* constante; const char* reference; } cas[] = {
      {&MPPi, "pi_10000.txt"},          {&MPE, "e_10000.txt"},
      {&MPLn2, "ln2_10000.txt"},        {&MPLn10, "ln10_10000.txt"},
      {&MPRadVersDegre, "rad_to_deg_10000.txt"}, {&MPDegreVersRad, "deg_to_rad_10000.txt"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.reference);
    ASSERT_NE(*c.constante, nullptr);
    const TMultiPrec& x = **c.constante;
    EXPECT_EQ(x.Compare(Reference(c.reference)), 0);
    // Groups hold nine decimals: 10000 / 9 is 1111.1, so 1112 groups are needed, with room for
    // 10008 decimals.
    EXPECT_EQ(x.NbGroupesDecimaux, 1112);  // 10000 decimals
    for (int32_t g : x.Groupes()) EXPECT_TRUE(g >= 0 && g <= 999999999);
  }
}

// Doubling the stored half must give pi back exactly. Halving can need one decimal more (0.3 / 2 =
// 0.15) and quartering two (0.1 / 4 = 0.025), so a derived constant rounded to the length of its
// source could fail here.
TEST_F(Constantes, DerivedConstantsKeepEveryDecimal) {
  TMultiPrec t;
  t.MultiplieParEntier(*MPPiSur2, 2);
  EXPECT_EQ(t.Compare(*MPPi), 0);
  t.MultiplieParEntier(*MPPiSur4, 4);
  EXPECT_EQ(t.Compare(*MPPi), 0);
  t.Ajoute(*MPLn5, *MPLn2);
  EXPECT_EQ(t.Compare(*MPLn10), 0);
}

TEST_F(Constantes, CreatePiCopiesEveryStoredDecimal) {
  // Starting from a nonzero value with a decimal group shows that CreatePi replaces the old groups
  // and their count, while ModeAngle survives.
  TMultiPrec x("12,5");
  x.ModeAngle = 1;
  x.CreatePi();
  EXPECT_EQ(x.Groupes(), MPPi->Groupes());
  EXPECT_EQ(x.NbGroupesDecimaux, MPPi->NbGroupesDecimaux);
  EXPECT_EQ(x.ModeAngle, 1);
  EXPECT_EQ(TMultiPrec::NewPi()->Compare(*MPPi), 0);
}

// The generator at low precision writes files that agree with the committed
// ones on every common digit.
TEST_F(Constantes, RegenerationAgreesWithCommittedFiles) {
  const int32_t n = 2000;
  const char* const noms[] = {"Pi", "e", "Ln2", "Ln10", "RadVersDegre", "DegreVersRad"};
  const auto valeurs = CalculConstantes::Genere(n);
  ASSERT_EQ(valeurs.size(), 6u);
  for (std::size_t i = 0; i < valeurs.size(); ++i) {
    SCOPED_TRACE(noms[i]);
    // The names are matched by position, so the order in which Genere returns its values matters,
    // as do the names, which also form the file names.
    ASSERT_EQ(valeurs[i].Nom, noms[i]);
    const std::string fichier = (temp_ / CalculConstantes::NomFichier(noms[i], n)).string();
    CalculConstantes::EcritFichier(fichier, valeurs[i].Valeur);
    TMultiPrec relu, engage;
    relu.CreateFichier(fichier);
    engage.CreateFichier(std::string("Data/") + noms[i] + "_10000.CMP");
    // The committed value is rounded to the same 2000 decimals, so the last digit of the generated
    // file must be correctly rounded, not merely cut.
    engage.Arrondit(n);
    EXPECT_EQ(relu.Compare(engage), 0);
    EXPECT_EQ(relu.Groupes(), engage.Groupes());
    // One word for the count of decimal groups, then one word per group, at four bytes each. The
    // size check rules out extra bytes that the reader might otherwise hide.
    EXPECT_EQ(fs::file_size(fichier), 4u * (1 + relu.Count()));
  }
}

TEST_F(Constantes, MissingDataFolderLeavesOnlyTheDecimals) {
  fs::current_path(temp_);
  AttendEchecChargement([] { ChargeConstantes(); });
  // The list copies the pointers when the loop starts, so it must be built after the failed load
  // to see the new state. SetUp had loaded these constants: a failed load therefore also clears
  // the earlier ones.
  for (TMultiPrec* c : {MPPi, MPPiSur2, MPPiSur4, MPLn2, MPLn5, MPLn10, MPE, MPRadVersDegre,
                        MPDegreVersRad})
    EXPECT_EQ(c, nullptr);
  // The three decimals come from the library start and not from Data, so they outlive the failure.
  EXPECT_NE(MPUnDixieme, nullptr);
  EXPECT_NE(MPUnCinquieme, nullptr);
  EXPECT_NE(MPUnDemi, nullptr);
  TMultiPrec x;
  AttendEchecChargement([&] { x.CreatePi(); });
}

// Without its constants a function fails with the load message; it never
// reads an unset constant.
TEST_F(Constantes, FunctionsWithoutTheirConstantsFail) {
  fs::current_path(temp_);
  AttendEchecChargement([] { ChargeConstantes(); });
  // The arguments are picked so that a constant is needed: 10, for example, lies beyond a full
  // turn of about 6.28 radians.
  const TMultiPrec deux("2"), trois("3"), dix("10"), demi("0,5"), un("1");
  TMultiPrec r;
  AttendEchecChargement([&] { r.Ln(trois, 20); });
  AttendEchecChargement([&] { r.Ln(deux, 20); });
  AttendEchecChargement([&] { r.Exponentielle(trois, 20); });
  AttendEchecChargement([&] { r.Sinus(dix, 20); });
  AttendEchecChargement([&] { r.Cosinus(dix, 20); });
  AttendEchecChargement([&] { r.ArcTangente(un, 20); });
  AttendEchecChargement([&] { r.ArcTangente(trois, 20); });
  AttendEchecChargement([&] { r.ArcSinus(TMultiPrec("0,9"), 20); });   // pi/4
  AttendEchecChargement([&] { r.ArcSinus(TMultiPrec("0,99"), 20); });  // pi/2
  // In this mode even 0.5 needs a constant, for the sine as for the arctangent.
  r.ModeAngle = 1;
  AttendEchecChargement([&] { r.Sinus(demi, 20); });
  AttendEchecChargement([&] { r.ArcTangente(demi, 20); });
  r.ModeAngle = 0;
  // What needs no constant still works.
  r.RacineCarree(deux, 10);
  EXPECT_EQ(r.VersChaine(), "1,4142135624");
}

TEST_F(Constantes, FailingFileKeepsTheConstantsLoadedBefore) {
  // Only the two logarithm files are present, so the load gets through them and then fails on a
  // missing one.
  fs::create_directory(temp_ / "Data");
  for (const char* nom : {"Ln2_10000.CMP", "Ln10_10000.CMP"})
    fs::copy_file(fs::path(NUMERELLE_SOURCE_DIR) / "Data" / nom, temp_ / "Data" / nom);
  fs::current_path(temp_);
  AttendEchecChargement([] { ChargeConstantes(); });
  EXPECT_NE(MPLn2, nullptr);
  EXPECT_NE(MPLn10, nullptr);
  // MPLn5 is unset although ln 2 and ln 10 are both there: derived constants are not set when the
  // load stops early.
  for (TMultiPrec* c : {MPPi, MPE, MPRadVersDegre, MPDegreVersRad, MPLn5, MPPiSur2, MPPiSur4})
    EXPECT_EQ(c, nullptr);
}

// A constant file that does not hold its constant to the 10000 decimals of
// its name is refused as a missing one is: that constant and the later ones
// stay unset, and what needs it fails with the load message. Nor is a FIFO or
// a device read, which would block or never end.
TEST_F(Constantes, DamagedConstantFilesAreRefused) {
  using TOctets = std::vector<unsigned char>;
  const auto lit = [](const char* nom) {
    std::ifstream f(fs::path(NUMERELLE_SOURCE_DIR) / "Data" / nom, std::ios::binary);
    return TOctets(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  };
  // The word k of a file (k = 0 is the count of decimal groups), changed.
  const auto mot = [](TOctets o, std::size_t k, const std::function<int32_t(int32_t)>& change) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(o[4 * k + i]) << (8 * i);
    v = static_cast<uint32_t>(change(static_cast<int32_t>(v)));
    for (int i = 0; i < 4; ++i) o[4 * k + i] = static_cast<unsigned char>(v >> (8 * i));
    return o;
  };
  const TOctets pi = lit("Pi_10000.CMP"), ln2 = lit("Ln2_10000.CMP");
  // Groups are stored from the least significant to the top, so the integer part is the last word.
  // With 1112 decimal groups, word 0 is the count, words 1 to 1112 the decimals and word 1113 the
  // 3 of pi.
  const std::size_t haut = pi.size() / 4 - 1;  // the integer group
  TOctets negatif = pi;
  // Every group is negated, not just the top one: mixed signs would be refused for that reason
  // alone, and this case is meant to be a well-formed -pi. The count in word 0 is left as it is.
  for (std::size_t k = 1; k <= haut; ++k) negatif = mot(negatif, k, [](int32_t g) { return -g; });
  // The count drops to 1111 and bytes 4 to 7, the lowest decimal group, are taken out with it. The
  // file stays consistent and holds 1111 * 9 = 9999 decimals, one short of what its name promises.
  TOctets pi9999 = mot(pi, 0, [](int32_t n) { return n - 1; });
  pi9999.erase(pi9999.begin() + 4, pi9999.begin() + 8);
  TOctets zeroEnTete = pi;
  // Four zero bytes at the end make a zero group above the integer group; the value is unchanged,
  // only the form differs.
  zeroEnTete.insert(zeroEnTete.end(), 4, 0);
  TMultiPrec pi108;
  pi108.CreateFichier(std::string(NUMERELLE_SOURCE_DIR) + "/Data/Pi_10000.CMP");
  // 108 decimals fill exactly 12 groups, so this is a valid number file that is merely too short.
  pi108.Arrondit(108);
  std::vector<int32_t> mots108{pi108.NbGroupesDecimaux};
  mots108.insert(mots108.end(), pi108.Groupes().begin(), pi108.Groupes().end());

  using TPose = std::function<void(const fs::path&)>;
  const auto octets = [](const TOctets& o) -> TPose {
    // The bytes are captured by copy because the argument is often a temporary of the table, gone
    // long before the function runs in the loop.
    return [o](const fs::path& f) { EcritOctets(f, o); };
  };
  const TMultiPrec trois("3"), dix("10");
  const std::function<void()> sinus = [&] { TMultiPrec r; r.Sinus(dix, 20); };
  const std::function<void()> ln = [&] { TMultiPrec r; r.Ln(trois, 20); };
  // Each case names the damaged file, the constant it should leave unset, how to put the file in
  // place and a calculation that needs it. Raising the count by one moves the point by a whole
  // group, so pi reads as about 3.14e-9; adding one to word haut - 1 turns the first decimal group
  // 141592653 into 141592654.
  const struct {
    const char* Cas;
    const char* Fichier;
    TMultiPrec* const* Constante;
    TPose Pose;
    std::function<void()> Calcul;
  } cas[] = {
      {"pi cut to its count", "Pi_10000.CMP", &MPPi, octets(TOctets(pi.begin(), pi.begin() + 4)),
       sinus},
      {"ln 2 cut to its count", "Ln2_10000.CMP", &MPLn2,
       octets(TOctets(ln2.begin(), ln2.begin() + 4)), ln},
      {"pi negated", "Pi_10000.CMP", &MPPi, octets(negatif), sinus},
      {"pi of 108 decimals", "Pi_10000.CMP", &MPPi,
       [&](const fs::path& f) { EcritEntiers(f, mots108); }, sinus},
      {"pi of 9999 decimals", "Pi_10000.CMP", &MPPi, octets(pi9999), sinus},
      {"pi with one count more", "Pi_10000.CMP", &MPPi,
       octets(mot(pi, 0, [](int32_t n) { return n + 1; })), sinus},
      {"pi with a wrong leading digit", "Pi_10000.CMP", &MPPi,
       octets(mot(pi, haut - 1, [](int32_t g) { return g + 1; })), sinus},
      {"e in place of pi", "Pi_10000.CMP", &MPPi, octets(lit("e_10000.CMP")), sinus},
      {"ln 10 in place of ln 2", "Ln2_10000.CMP", &MPLn2, octets(lit("Ln10_10000.CMP")), ln},
      {"pi with a zero group more", "Pi_10000.CMP", &MPPi, octets(zeroEnTete), sinus},
      {"pi a FIFO", "Pi_10000.CMP", &MPPi,
       [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }, sinus},
      {"pi a link to /dev/zero", "Pi_10000.CMP", &MPPi,
       [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, sinus},
  };
  const char* const ordre[] = {"Ln2_10000.CMP", "Ln10_10000.CMP", "Pi_10000.CMP",
                               "e_10000.CMP",   "RadVersDegre_10000.CMP", "DegreVersRad_10000.CMP"};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    // The folder is rebuilt for each case, so no damaged file, FIFO or link carries over.
    // remove_all deletes a symbolic link itself and does not follow it to /dev/zero.
    fs::remove_all(temp_ / "Data");
    fs::create_directory(temp_ / "Data");
    for (const char* nom : ordre)
      if (std::string(nom) != c.Fichier)
        fs::copy_file(fs::path(NUMERELLE_SOURCE_DIR) / "Data" / nom, temp_ / "Data" / nom);
    c.Pose(temp_ / "Data" / c.Fichier);
    fs::current_path(temp_);
    AttendEchecChargement([] { ChargeConstantes(); });
    // The pointer is read through its address after the reload, so it shows the state left by this
    // case and not that of when the table was built.
    EXPECT_EQ(*c.Constante, nullptr);
    EXPECT_EQ(MPPiSur2, nullptr);
    EXPECT_EQ(MPDegreVersRad, nullptr);
    // ln 2 is loaded before pi: it survives a refused pi file and is unset only when its own file
    // is the damaged one.
    EXPECT_EQ(MPLn2 != nullptr, std::string(c.Fichier) != "Ln2_10000.CMP");
    AttendEchecChargement(c.Calcul);
  }
}

TEST_F(Constantes, BinaryFormAndItsDamages) {
  // The count of decimal groups alone: zero, with the count as stored.
  EcritEntiers(temp_ / "seul.CMP", {7});
  TMultiPrec x("5");
  x.ModeAngle = 1;
  x.CreateFichier((temp_ / "seul.CMP").string());
  EXPECT_EQ(x.Count(), 0);
  // The count is kept as stored here, even for zero; CreateGroupesStockes brings it to 0 for the
  // same kind of input.
  EXPECT_EQ(x.NbGroupesDecimaux, 7);
  EXPECT_EQ(x.ModeAngle, 1);

  // -1234.000000005 stored with a zero group at the top: normalised.
  EcritEntiers(temp_ / "ok.CMP", {1, -5000000, -1234, 0});
  x.CreateFichier((temp_ / "ok.CMP").string());
  // The decimal group counts billionths: 5000000 / 10^9 is 0.005. The zero group on top is
  // dropped, which leaves one decimal and one integer group.
  EXPECT_EQ(x.Compare(TMultiPrec("-1234,005")), 0);
  EXPECT_EQ(x.Count(), 2);

  // Sizes that are not a positive multiple of four bytes: 0, 3 and 10, the last being two whole
  // words and half of a third.
  const struct { const char* nom; std::vector<unsigned char> octets; } endommages[] = {
      {"vide.CMP", {}},
      {"trois.CMP", {1, 0, 0}},
      {"dix.CMP", {1, 0, 0, 0, 5, 0, 0, 0, 1, 0}},
  };
  for (const auto& c : endommages) {
    SCOPED_TRACE(c.nom);
    EcritOctets(temp_ / c.nom, c.octets);
    AttendEchecChargement([&] { x.CreateFichier((temp_ / c.nom).string()); });
  }
  // Here the sizes are right and the contents are not: a group outside -999999999 to 999999999,
  // groups of opposite signs, or a count that is negative or too large.
  const struct { const char* nom; std::vector<int32_t> entiers; } invalides[] = {
      {"groupe_trop_grand.CMP", {0, 1000000000}},
      {"groupe_trop_petit.CMP", {0, -1000000000}},
      {"signes_melanges.CMP", {1, -5, 1}},
      {"decimaux_negatifs.CMP", {-1, 5}},
      {"decimaux_absurdes.CMP", {2147483647, 5}},
  };
  for (const auto& c : invalides) {
    SCOPED_TRACE(c.nom);
    EcritEntiers(temp_ / c.nom, c.entiers);
    AttendEchecChargement([&] { x.CreateFichier((temp_ / c.nom).string()); });
  }
  AttendEchecChargement([&] { x.CreateFichier((temp_ / "absent.CMP").string()); });
  // A directory is refused with the same message as an absent file.
  AttendEchecChargement([&] { x.CreateFichier(temp_.string()); });
  AttendEchecChargement([] { TMultiPrec::NewFichier("absent.CMP"); });
}

// The stored form of a number: brought to normal form, ModeAngle kept; a form
// that no number has leaves zero and fails with the load message.
TEST(GroupesStockes, NormalFormOrRefusal) {
  using Groupes = std::vector<int32_t>;
  // Zero groups are dropped at both ends but not in the middle. In {0, 5, 0, 0} with 2 decimal
  // groups, the lowest zero goes and takes one off the count, leaving {5} with 1, still 5e-9. The
  // largest accepted count is 238609294: times 9 it is 2147483646, which just fits in an int32_t.
  const struct { int32_t nd; Groupes groupes; Groupes apres; int32_t ndApres; } sains[] = {
      {1, {-5000000, -1234, 0}, {-5000000, -1234}, 1},
      {2, {0, 5, 0, 0}, {5}, 1},
      {0, {999999999, 0, 7}, {999999999, 0, 7}, 0},
      {3, {}, {}, 0},
      {3, {0, 0}, {}, 0},
      {238609294, {5}, {5}, 238609294},
  };
  for (const auto& c : sains) {
    TMultiPrec x("5");
    x.ModeAngle = 1;
    x.CreateGroupesStockes(c.nd, c.groupes);
    EXPECT_EQ(x.Groupes(), c.apres);
    EXPECT_EQ(x.NbGroupesDecimaux, c.ndApres);
    EXPECT_EQ(x.ModeAngle, 1);
  }
  // One group more, 238609295, would mean 2147483655 decimals, beyond int32_t, and a bad count is
  // refused even without groups. Signs are compared across a zero group, as in {-5, 0, 1}.
  // INT32_MIN is a case of its own because its negation does not fit in 32 bits.
  const struct { int32_t nd; Groupes groupes; } endommages[] = {
      {0, {1000000000}}, {0, {-1000000000}}, {0, {INT32_MIN}}, {1, {-5, 0, 1}},
      {-1, {5}},         {238609295, {5}},   {INT32_MAX, {}},
  };
  for (const auto& c : endommages) {
    TMultiPrec x("5");
    x.ModeAngle = 1;
    AttendEchecChargement([&] { x.CreateGroupesStockes(c.nd, c.groupes); });
    // The old value 5 must not remain: after a refusal the number is a clean zero without decimal
    // groups.
    EXPECT_EQ(x.Count(), 0);
    EXPECT_EQ(x.NbGroupesDecimaux, 0);
    EXPECT_EQ(x.ModeAngle, 1);
  }
}

TEST_F(Constantes, TextFormChosenByTheExtension) {
  // Line ends and blanks between the digits are skipped, so the three lines read as one number,
  // -3.14159265.
  const std::string texte = std::string("-3") + DecimalSeparator + "14\r\n15 92\n65";
  const TMultiPrec attendu(std::string("-3") + DecimalSeparator + "14159265");
  // Case does not matter and the last extension decides, as d.cmp.TxT shows; c.xtxt is expected to
  // be read as text too.
  for (const char* nom : {"c.txt", "c.TXT", "c.Txt", "c.xtxt", "d.cmp.TxT"}) {
    SCOPED_TRACE(nom);
    // The temporary stream is destroyed at the end of the statement, so the text is on disk before
    // CreateFichier opens the file.
    std::ofstream(temp_ / nom) << texte;
    TMultiPrec x;
    x.CreateFichier((temp_ / nom).string());
    EXPECT_EQ(x.Compare(attendu), 0);
  }
  // Binary form: the extension of the last path component only, or none.
  fs::create_directory(temp_ / "d.txt");
  for (const char* nom : {"d.txt/c.cmp", "c.CMP", "sansextension"}) {
    SCOPED_TRACE(nom);
    // One decimal group, 500000000 billionths, below the integer group 2: the number 2.5. Read as
    // text, these bytes would not give it.
    EcritEntiers(temp_ / nom, {1, 500000000, 2});
    TMultiPrec x;
    x.CreateFichier((temp_ / nom).string());
    EXPECT_EQ(x.Compare(TMultiPrec(std::string("2") + DecimalSeparator + "5")), 0);
  }
  // Text that is not a number, an empty text file, a missing one.
  std::ofstream(temp_ / "faux.txt") << "3,1x4";
  std::ofstream(temp_ / "vide.txt");
  TMultiPrec x;
  for (const char* nom : {"faux.txt", "vide.txt", "absent.txt"}) {
    SCOPED_TRACE(nom);
    AttendEchecChargement([&] { x.CreateFichier((temp_ / nom).string()); });
  }
}

TEST_F(Constantes, LibraryEndReleasesEveryConstant) {
  TermineBibliotheque();
  // The pointers are copied into the list after the library has ended, so null here means that the
  // globals themselves were reset and not just freed.
  for (TMultiPrec* c : {MPPi, MPPiSur2, MPPiSur4, MPLn2, MPLn5, MPLn10, MPE, MPUnDixieme,
                        MPUnCinquieme, MPUnDemi, MPRadVersDegre, MPDegreVersRad})
    EXPECT_EQ(c, nullptr);
  TermineBibliotheque();  // releasing what is unset does nothing
  // TearDown calls ChargeConstantes but not DemarreBibliotheque, so the library is started again
  // here to leave the decimals and settings as the test found them.
  DemarreBibliotheque();
}

}  // namespace
