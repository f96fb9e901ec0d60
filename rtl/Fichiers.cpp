/*
 * Reads regular files through a buffer and writes whole files, choosing between swapping in a
 * finished new file and overwriting in place. EcritFichier looks at what the path names and hands
 * regular files to Remplace, the rest to EcritEnPlace. Remplace fills a neighbour made by
 * NouveauVoisin, then renames it over the target, and falls back on EcritEnPlace in two permission
 * cases. LitFichierRegulier drives a TFichierLu until the file or the maximum runs out.
 */
#include "Fichiers.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t TailleBloc = 65536;

// A file descriptor closed when it goes.
class TDescripteur {
public:
  explicit TDescripteur(int fd = -1) : Fd(fd) {}
  ~TDescripteur() { Ferme(); }
  TDescripteur(const TDescripteur&) = delete;
  TDescripteur& operator=(const TDescripteur&) = delete;
  int operator*() const { return Fd; }
  bool Valide() const { return Fd >= 0; }
  // False when the close reports a failure (of a write it flushed).
  bool Ferme() {
    if (Fd < 0) return true;
    const int r = ::close(Fd);
    // Forgetting the number keeps the destructor from closing it again, when it may already belong
    // to another file.
    Fd = -1;
    return r == 0;
  }
private:
  int Fd;
};

// While it lives, exceeding the file-size limit makes write() fail with
// EFBIG instead of ending the process.
class TSansSignalTaille {
public:
  TSansSignalTaille() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    FActif = sigaction(SIGXFSZ, &ignore, &FAvant) == 0;
  }
  ~TSansSignalTaille() {
    if (FActif) sigaction(SIGXFSZ, &FAvant, nullptr);
  }
  TSansSignalTaille(const TSansSignalTaille&) = delete;
  TSansSignalTaille& operator=(const TSansSignalTaille&) = delete;
private:
  struct sigaction FAvant {};
  bool FActif = false;
};

// A write may take only part of the bytes, so the loop resumes at `fait`; an interrupted call is
// retried, and any other error or a zero count gives false.
bool EcritTout(int fd, const std::vector<unsigned char>& octets) {
  std::size_t fait = 0;
  while (fait < octets.size()) {
    const ssize_t n = ::write(fd, octets.data() + fait, octets.size() - fait);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    fait += static_cast<std::size_t>(n);
  }
  return true;
}

// Writes into the file itself: truncated, then filled.
bool EcritEnPlace(const std::string& chemin, const std::vector<unsigned char>& octets,
                  bool creer) {
  // O_NONBLOCK makes opening a FIFO that has no reader fail at once. O_TRUNC empties a regular
  // file on opening, so a later failure loses its old content.
  const int options =
      O_WRONLY | O_TRUNC | O_NOCTTY | O_NONBLOCK | O_CLOEXEC | (creer ? O_CREAT : 0);
  TDescripteur f(::open(chemin.c_str(), options, 0666));
  return f.Valide() && EcritTout(*f, octets) && f.Ferme();
}

// "/x/a" gives "/x", "/a" gives "/" and a bare "a" gives ".".
std::string Dossier(const std::string& chemin) {
  const std::string::size_type barre = chemin.find_last_of('/');
  if (barre == std::string::npos) return ".";
  return barre == 0 ? "/" : chemin.substr(0, barre);
}

// A new file beside `cible`, for this process only (its name in `nom`), or -1.
int NouveauVoisin(const std::string& cible, std::string& nom) {
  const std::string dossier = Dossier(cible);
  // Without a slash, npos + 1 wraps to 0 and the whole path is the base.
  const std::string base = cible.substr(cible.find_last_of('/') + 1);
  for (int essai = 0; essai < 100; ++essai) {
    // For "/x/cfg" in process 42 the first try is "/x/.cfg.42.0".
    nom = (dossier == "/" ? "" : dossier) + "/." + base + "." + std::to_string(::getpid()) + "." +
          std::to_string(essai);
    // O_EXCL refuses a name already in use; only that error moves on to the next number. Remplace
    // reads errno after any other failure.
    const int fd = ::open(nom.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Replaces the regular file `cible` (or makes it, when `ancien` is null).
bool Remplace(const std::string& cible, const struct stat* ancien,
              const std::vector<unsigned char>& octets) {
  // rename() asks for rights on the folder, not on the file, so a write-protected file would be
  // replaced without this test.
  if (ancien && ::faccessat(AT_FDCWD, cible.c_str(), W_OK, AT_EACCESS) != 0) return false;
  std::string nom;
  TDescripteur f(NouveauVoisin(cible, nom));
  if (!f.Valide())
    // A folder the process may not write: the old file, which it may, is
    // written in place.
    return ancien && (errno == EACCES || errno == EPERM) && EcritEnPlace(cible, octets, false);
  bool garde = true;  // the new file has the old one's owner, group and mode
  if (ancien) {
    struct stat neuf {};
    // The owner goes first because fchown may clear the set-user-ID and set-group-ID bits, which
    // fchmod then restores.
    garde = ::fstat(*f, &neuf) == 0 &&
            ((neuf.st_uid == ancien->st_uid && neuf.st_gid == ancien->st_gid) ||
             ::fchown(*f, ancien->st_uid, ancien->st_gid) == 0) &&
            ::fchmod(*f, ancien->st_mode & 07777) == 0;
  }
  // The bytes are forced to disk before the rename, so that the name does not pass to a file whose
  // content is still pending.
  const bool ecrit = garde && EcritTout(*f, octets) && ::fsync(*f) == 0;
  if (!f.Ferme() || !ecrit || ::rename(nom.c_str(), cible.c_str()) != 0) {
    ::unlink(nom.c_str());
    // Only a failure to copy owner, group or mode leads here to writing in place; after a failed
    // write the old file stays untouched.
    return !garde && EcritEnPlace(cible, octets, false);
  }
  return true;
}

}  // namespace

TFichierLu::TFichierLu(const std::string& chemin)
    : FFd(::open(chemin.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)) {
  struct stat etat {};
  // The check is made on the open descriptor, so it concerns the very file that will be read.
  if (FFd >= 0 && (::fstat(FFd, &etat) != 0 || !S_ISREG(etat.st_mode))) {
    ::close(FFd);
    FFd = -1;
  }
}

TFichierLu::~TFichierLu() {
  if (FFd >= 0) ::close(FFd);
}

std::size_t TFichierLu::Lit(unsigned char* octets, std::size_t n) {
  std::size_t lus = 0;
  while (lus < n && FFd >= 0 && !FEchec) {
    // The buffer is refilled only once used up, so small reads share one system call. An error
    // stays recorded in FEchec and stops later calls.
    if (FDebut == FTampon.size()) {
      FTampon.resize(TailleBloc);
      ssize_t r;
      do r = ::read(FFd, FTampon.data(), FTampon.size());
      while (r < 0 && errno == EINTR);
      FTampon.resize(r > 0 ? static_cast<std::size_t>(r) : 0);
      FDebut = 0;
      FEchec = r < 0;
      if (r <= 0) break;
    }
    const std::size_t k = std::min(n - lus, FTampon.size() - FDebut);
    std::copy_n(FTampon.begin() + static_cast<std::ptrdiff_t>(FDebut), k, octets + lus);
    FDebut += k;
    lus += k;
  }
  return lus;
}

std::optional<std::vector<unsigned char>> LitFichierRegulier(const std::string& chemin,
                                                             std::size_t maximum) {
  TFichierLu f(chemin);
  if (!f.Ouvert()) return std::nullopt;
  std::vector<unsigned char> octets;
  while (octets.size() < maximum) {
    const std::size_t avant = octets.size();
    // With a maximum of 100000, the rounds ask for 65536 and then 34464 bytes.
    const std::size_t voulu = std::min(TailleBloc, maximum - avant);
    octets.resize(avant + voulu);
    const std::size_t lus = f.Lit(octets.data() + avant, voulu);
    octets.resize(avant + lus);
    if (lus < voulu) break;
  }
  if (f.Echec()) return std::nullopt;
  return octets;
}

bool EcritFichier(const std::string& chemin, const std::vector<unsigned char>& octets) {
  if (chemin.empty()) return false;
  // Must outlive every write below, since its destructor restores the former signal action.
  const TSansSignalTaille sansSignal;
  struct stat lien {};
  // lstat describes a link itself, where stat would already follow it.
  if (::lstat(chemin.c_str(), &lien) != 0)
    return errno == ENOENT && Remplace(chemin, nullptr, octets);
  if (S_ISREG(lien.st_mode)) return Remplace(chemin, &lien, octets);
  if (!S_ISLNK(lien.st_mode)) return EcritEnPlace(chemin, octets, false);
  struct stat cible {};
  if (::stat(chemin.c_str(), &cible) != 0)
    return errno == ENOENT && EcritEnPlace(chemin, octets, true);
  if (!S_ISREG(cible.st_mode)) return EcritEnPlace(chemin, octets, false);
  // The link is resolved first, because renaming onto its own path would replace the link and
  // leave its target unchanged.
  std::unique_ptr<char, decltype(&std::free)> reel(::realpath(chemin.c_str(), nullptr), &std::free);
  return reel && Remplace(reel.get(), &cible, octets);
}
