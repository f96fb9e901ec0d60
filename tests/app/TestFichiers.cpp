// The settings and memory files on hostile file systems: links to devices and
// FIFOs, owners and modes, a working folder whose name is not UTF-8 or that
// was deleted, a FIFO or /dev/zero in place of a file.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTextBrowser>

#include <cerrno>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "Editeur.h"
#include "FenetresCalcul.h"

namespace {

using TOctets = std::vector<unsigned char>;

// The 24 bytes of the default settings.
const TOctets ParametresParDefaut = {1, 0, 0, 0, 50, 0, 0, 0, 0, 0, 0, 0,
                                     0, 0, 0, 0, 1,  0, 0, 0, 1, 0, 0, 0};

TOctets LitOctets(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return TOctets(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void EcritOctets(const std::string& chemin, const TOctets& b) {
  std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

struct stat Etat(const std::string& chemin, bool suitLien = false) {
  struct stat e {};
  if ((suitLien ? ::stat(chemin.c_str(), &e) : ::lstat(chemin.c_str(), &e)) != 0) e.st_mode = 0;
  return e;
}

bool EstRoot() { return ::geteuid() == 0; }

// The windows made in a fresh working folder, not yet started.
class Fichiers : public FenetresDansUnDossier {
public:
  std::string Dans(const std::string& nom) const {
    return Dossier.path().toStdString() + "/" + nom;
  }

protected:
  // The windows made again in the current folder.
  void Refait() {
    DetruitFenetres();
    CreeFenetres();
    Demandes.clear();  // the missing constant files
  }
};

}  // namespace

// What the writers meet in place of a file: a link to a device or a FIFO is
// written through and stays what it is; a link to a regular file stays a link
// and its target is replaced.
TEST_F(Fichiers, LiensEtFichiersSpeciaux) {
  const struct {
    const char* Cas;
    bool Root;
    std::function<void(Fichiers&)> Pose;
    std::function<void(Fichiers&)> Verifie;
  } cas[] = {
      {"lien vers un périphérique", true,
       [](Fichiers& t) {
         ASSERT_EQ(::mknod(t.Dans("nul").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
         ASSERT_EQ(::symlink("nul", t.Dans("MPParam.par").c_str()), 0);
         ASSERT_EQ(::symlink(t.Dans("nul").c_str(), t.Dans("MPMemoires.mem").c_str()), 0);
       },
       [](Fichiers& t) {
         EXPECT_TRUE(S_ISCHR(Etat(t.Dans("nul")).st_mode));
         EXPECT_TRUE(S_ISLNK(Etat(t.Dans("MPParam.par")).st_mode));
         EXPECT_TRUE(S_ISLNK(Etat(t.Dans("MPMemoires.mem")).st_mode));
       }},
      {"lien vers un FIFO lu", false,
       [](Fichiers& t) {
         ASSERT_EQ(::mkfifo(t.Dans("tube").c_str(), 0600), 0);
         ASSERT_EQ(::symlink("tube", t.Dans("MPParam.par").c_str()), 0);
       },
       [](Fichiers& t) {
         EXPECT_TRUE(S_ISFIFO(Etat(t.Dans("tube")).st_mode));
         EXPECT_TRUE(S_ISLNK(Etat(t.Dans("MPParam.par")).st_mode));
       }},
      {"FIFO sans lecteur", false,
       [](Fichiers& t) { ASSERT_EQ(::mkfifo(t.Dans("MPMemoires.mem").c_str(), 0600), 0); },
       [](Fichiers& t) { EXPECT_TRUE(S_ISFIFO(Etat(t.Dans("MPMemoires.mem")).st_mode)); }},
      {"lien vers un fichier ordinaire", false,
       [](Fichiers& t) {
         ASSERT_EQ(::mkdir(t.Dans("ailleurs").c_str(), 0755), 0);
         EcritOctets(t.Dans("ailleurs/reglages"), TOctets(24, 7));
         ASSERT_EQ(::symlink("ailleurs/reglages", t.Dans("MPParam.par").c_str()), 0);
       },
       [](Fichiers& t) {
         EXPECT_TRUE(S_ISLNK(Etat(t.Dans("MPParam.par")).st_mode));
         EXPECT_EQ(LitOctets(t.Dans("ailleurs/reglages")), ParametresParDefaut);
       }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    if (c.Root && !EstRoot()) continue;
    for (const char* nom : {"MPParam.par", "MPMemoires.mem", "nul", "tube"})
      ::unlink(Dans(nom).c_str());
    c.Pose(*this);
    // A reader on the FIFO, which the writer must not wait for.
    const int lecteur = ::open(Dans("tube").c_str(), O_RDONLY | O_NONBLOCK);
    EcritParametres();
    EcritMemoires();
    if (lecteur >= 0) {
      unsigned char b[64];
      EXPECT_EQ(::read(lecteur, b, sizeof b), 24);
      EXPECT_EQ(TOctets(b, b + 24), ParametresParDefaut);
      ::close(lecteur);
    }
    c.Verifie(*this);
  }
}

// A replaced file keeps its owner, group and mode; when the process may not
// give them, it is written in place.
TEST_F(Fichiers, ProprietaireEtModeGardes) {
  if (!EstRoot()) GTEST_SKIP() << "needs root (chown, seteuid)";
  const std::string par = Dans("MPParam.par");
  EcritOctets(par, TOctets(24, 7));
  ASSERT_EQ(::chown(par.c_str(), 1234, 1235), 0);
  ASSERT_EQ(::chmod(par.c_str(), 0640), 0);
  EcritParametres();
  struct stat e = Etat(par);
  EXPECT_EQ(e.st_uid, 1234u);
  EXPECT_EQ(e.st_gid, 1235u);
  EXPECT_EQ(e.st_mode & 07777, 0640u);
  EXPECT_EQ(LitOctets(par), ParametresParDefaut);

  // Another user who may write the file and its folder, not give it away.
  ASSERT_EQ(::chmod(Dossier.path().toStdString().c_str(), 0777), 0);
  ASSERT_EQ(::chmod(par.c_str(), 0666), 0);
  EcritOctets(par, TOctets(24, 7));
  const ino_t inode = Etat(par).st_ino;
  Parametres.NbDecimales = 12;
  ASSERT_EQ(::seteuid(4321), 0);
  EcritParametres();
  ASSERT_EQ(::seteuid(0), 0);
  e = Etat(par);
  EXPECT_EQ(e.st_uid, 1234u);
  EXPECT_EQ(e.st_mode & 07777, 0666u);
  EXPECT_EQ(e.st_ino, inode);
  EXPECT_EQ(LitOctets(par)[4], 12);
  EXPECT_EQ(QDir(Dossier.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"MPParam.par"});
}

// A writable file in a folder that the process may not write is written in
// place: its content changes, it stays the same file, nothing else is made.
TEST_F(Fichiers, DossierEnLectureSeule) {
  if (!EstRoot()) GTEST_SKIP() << "needs root (seteuid)";
  const std::string dossier = Dossier.path().toStdString();
  const std::string par = Dans("MPParam.par");
  const std::string mem = Dans("MPMemoires.mem");
  EcritOctets(par, TOctets(24, 7));
  EcritOctets(mem, TOctets(8, 7));
  ASSERT_EQ(::chmod(par.c_str(), 0666), 0);
  ASSERT_EQ(::chmod(mem.c_str(), 0666), 0);
  const ino_t inodePar = Etat(par).st_ino;
  const ino_t inodeMem = Etat(mem).st_ino;
  ASSERT_EQ(::chmod(dossier.c_str(), 0555), 0);
  Parametres.NbDecimales = 12;
  ASSERT_EQ(::seteuid(4321), 0);
  EcritParametres();
  EcritMemoires();
  ASSERT_EQ(::seteuid(0), 0);
  ASSERT_EQ(::chmod(dossier.c_str(), 0755), 0);
  EXPECT_EQ(Etat(par).st_ino, inodePar);
  EXPECT_EQ(Etat(mem).st_ino, inodeMem);
  const TOctets p = LitOctets(par);
  ASSERT_EQ(p.size(), 24u);
  EXPECT_EQ(p[4], 12);
  EXPECT_GT(LitOctets(mem).size(), 8u);
  EXPECT_EQ(QDir(Dossier.path()).entryList(QDir::Files | QDir::Hidden),
            (QStringList{"MPMemoires.mem", "MPParam.par"}));
}

// A FIFO or /dev/zero in place of the settings or memory file is not read:
// the start neither blocks nor runs out of memory, and takes the defaults.
TEST_F(Fichiers, FIFOEtPeripheriqueALaLecture) {
  const auto fifo = [](const std::string& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); };
  const auto zero = [](const std::string& f) { ASSERT_EQ(::symlink("/dev/zero", f.c_str()), 0); };
  const struct {
    const char* Cas;
    const char* Nom;
    std::function<void(const std::string&)> Pose;
  } cas[] = {
      {"réglages FIFO", "MPParam.par", fifo},
      {"mémoires FIFO", "MPMemoires.mem", fifo},
      {"réglages /dev/zero", "MPParam.par", zero},
      {"mémoires /dev/zero", "MPMemoires.mem", zero},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    ::unlink(Dans(c.Nom).c_str());
    c.Pose(Dans(c.Nom));
    Parametres.NbDecimales = 7;
    Pile[0]->AffecteChaine("5");
    LitParametres();
    LitMemoires();
    EXPECT_EQ(Parametres.NbDecimales, 50);
    EXPECT_TRUE(Parametres.ArrondiMinimum);
    EXPECT_EQ(Pile[0]->VersChaine(), "5");
    ::unlink(Dans(c.Nom).c_str());
  }
}

// A working folder whose name is not UTF-8: the files are read and written
// there, and the help opens.
TEST_F(Fichiers, DossierNonUtf8) {
  const std::string dossier = Dans("caf\xe9");
  ASSERT_EQ(::mkdir(dossier.c_str(), 0755), 0);
  EcritOctets(dossier + "/MPParam.par", {1, 0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 0,
                                         0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});
  EcritOctets(dossier + "/ZentabAide.hlp",
              LitOctets(NUMERELLE_SOURCE_DIR "/resources/ZentabAide.hlp"));
  ASSERT_EQ(::chdir(dossier.c_str()), 0);
  Refait();
  EXPECT_EQ(RepertoireTravail, dossier);
  Demarre();
  EXPECT_EQ(Parametres.NbDecimales, 12);
  FicheNaive->CBDecimales->setEditText("20");
  FicheNaive->Memo1->SetText("2,5");
  DefinitCrochetModal([this](const TDemandeModale& d) {
    Demandes.push_back(d);
    return d.Genre == TGenreModal::Aide ? ReponseReelle : mrOk;
  });
  FicheNaive->Aidedelacalculatrice1->trigger();
  EXPECT_TRUE(Messages().empty()) << Messages().front();
  ASSERT_NE(FenetreAide(), nullptr);
  EXPECT_TRUE(FenetreAide()->isVisible());
  EXPECT_NE(FenetreAide()->toPlainText().indexOf("Sommaire de l'aide"), -1);
  FenetreAide()->close();
  FicheNaive->close();
  EXPECT_EQ(LitOctets(dossier + "/MPParam.par")[4], 20);
  EXPECT_EQ(LitOctets(dossier + "/MPMemoires.mem").size(), 160u + 16 + 4);
}

// Started from a folder that was deleted: no working folder, so no file is
// read or written anywhere (the root folder least of all), and the help says
// it has no file.
TEST_F(Fichiers, DossierSupprime) {
  const std::string dossier = Dans("parti");
  ASSERT_EQ(::mkdir(dossier.c_str(), 0755), 0);
  ASSERT_EQ(::chdir(dossier.c_str()), 0);
  ASSERT_EQ(::rmdir(dossier.c_str()), 0);
  const struct stat avantPar = Etat("/MPParam.par"), avantMem = Etat("/MPMemoires.mem");
  Refait();
  EXPECT_EQ(RepertoireTravail, "");
  EXPECT_EQ(CheminTravail("MPParam.par"), "");
  Demarre();
  EXPECT_TRUE(FicheNaive->isVisible());
  DefinitCrochetModal([this](const TDemandeModale& d) {
    Demandes.push_back(d);
    return d.Genre == TGenreModal::Aide ? ReponseReelle : mrOk;
  });
  FicheNaive->Aidedelacalculatrice1->trigger();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Impossible d'ouvrir le fichier d'aide."});
  FicheNaive->close();
  for (const auto& [nom, avant] :
       {std::pair{"/MPParam.par", avantPar}, std::pair{"/MPMemoires.mem", avantMem}}) {
    const struct stat apres = Etat(nom);
    EXPECT_EQ(apres.st_mode, avant.st_mode) << nom;
    EXPECT_EQ(apres.st_mtime, avant.st_mtime) << nom;
    if (avant.st_mode == 0 && apres.st_mode != 0) ::unlink(nom);  // made by a faulty writer
  }
}
