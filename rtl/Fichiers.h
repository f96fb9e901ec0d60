// Whole-file reads and writes for the program's own files (settings, memory,
// constants, help). Paths are byte strings, used as given: a folder name that
// is not UTF-8 works like any other. Nothing here blocks on a FIFO or device.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// A regular file open for reading, read from its start. A FIFO, a device, a
// folder or a link to one is not opened.
class TFichierLu {
public:
  explicit TFichierLu(const std::string& chemin);
  ~TFichierLu();
  TFichierLu(const TFichierLu&) = delete;
  TFichierLu& operator=(const TFichierLu&) = delete;
  bool Ouvert() const { return FFd >= 0; }
  // Reads the next n bytes into `octets`; the count read, fewer than n only at
  // the end of the file or when a read fails (Echec then tells).
  std::size_t Lit(unsigned char* octets, std::size_t n);
  bool Echec() const { return FEchec; }
private:
  int FFd = -1;
  bool FEchec = false;
  std::vector<unsigned char> FTampon;
  std::size_t FDebut = 0;  // FTampon[FDebut..) is not read yet
};

// The first bytes of the regular file `chemin`, at most `maximum` of them;
// nothing when it is not a regular file or cannot be opened or read.
std::optional<std::vector<unsigned char>> LitFichierRegulier(const std::string& chemin,
                                                             std::size_t maximum);

// Makes `octets` the content of the file `chemin`; false on any failure.
// - A regular file, or a link to one, is replaced: the bytes go to a new file
//   in its folder that takes its name once all is written, so a failed write
//   leaves it whole. The new file gets the owner, group and mode of the old
//   one; where the process may not give them, the old file is written in
//   place instead, as it is when no new file can be made in a folder that
//   the process may not write. A file that the process may not write is left
//   alone.
// - Anything else (a device, a FIFO, or a link to one) is written in place,
//   without blocking: a FIFO without a reader fails. A link that leads nowhere
//   makes its target.
// - A file-size limit makes a failed write (SIGXFSZ does not end the process).
bool EcritFichier(const std::string& chemin, const std::vector<unsigned char>& octets);
