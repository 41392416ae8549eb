// Writing a file: the one way the program writes one (lessons, result
// files, CSV, PNG, SVG and PDF exports, the practice summary, the
// settings). The contract:
//
// - The file is written whole or not at all. The contents go to a new
//   temporary file in the target's own folder; every write is checked
//   (a short write too), the data is flushed to the disk (fsync), and only
//   then does the temporary file replace the target, in one rename. On any
//   failure the temporary file is removed and the target is byte for byte
//   what it was (or still missing).
// - Only a regular file is written. A device, a pipe or a socket is refused
//   before anything is written, as is a folder. A symbolic link to a
//   regular file stays a link: the file it names gets the new contents,
//   written the same way in that file's folder. A link to anything else, or
//   to nothing, is refused.
// - A replaced file keeps its permissions; a new one gets 0666 less the
//   umask, as an ordinary open would.
// - A failure throws MentesiHiba, whose uzenet() is a sentence in the
//   interface language naming the file and the reason ("Nincs elég hely a
//   lemezen."), ready for a message box or the standard error.
//
// Names go through fajlnev.h, so a name that is not UTF-8 works. Qt Core
// only; not for the GUI thread's huge files (the contents are in memory).
#pragma once

#include <QByteArrayView>
#include <QString>
#include <functional>
#include <stdexcept>

class QIODevice;

namespace szk {

class MentesiHiba : public std::runtime_error {
 public:
  enum class Ok {
    Hely,           // no room on the disk, a quota or a file-size limit
    Jog,            // no permission, a read-only file system
    NemFajl,        // a device, a pipe, a socket, a folder, a dangling link
    NincsMappa,     // the folder is missing
    Iras,           // any other failure of the system
    Tartalom,       // the contents could not be made (the writer failed)
  };
  MentesiHiba(Ok ok, const QString& ut, const QString& uzenet, const QString& miert);
  Ok ok() const { return ok_; }
  const QString& ut() const { return ut_; }
  // The whole message: the file, the reason, and whether an earlier file
  // there is unchanged.
  const QString& uzenet() const { return uzenet_; }
  // The reason and the note on an earlier file alone, for a caller that
  // names the file in its own sentence.
  const QString& miert() const { return miert_; }

 private:
  Ok ok_;
  QString ut_;
  QString uzenet_;
  QString miert_;
};

// Writes `bajtok` to the file at `ut` as described above. Throws MentesiHiba.
void FajltIr(const QString& ut, QByteArrayView bajtok);

// The same for contents made by `iro`, which writes them into the device it
// is given (a memory buffer, open for writing): QImage::save, QSvgGenerator,
// QPdfWriter and the like. `iro` returning false is a failure
// (Ok::Tartalom), and nothing is written.
void FajltIr(const QString& ut, const std::function<bool(QIODevice&)>& iro);

}  // namespace szk
