/*
 * Builds the shell script that runs a command and records its outcome in files, and reads those
 * files back. Finished looks for the status file, which the script puts in place last; ExitStatus
 * and ModesAfter are meaningful only after that.
 */
#include "noted_run.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace solunex::platform::terminal::testing {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::filesystem::path NotedRun::File(const std::string& suffix) const {
  return prefix_.string() + "." + suffix;
}

std::string NotedRun::Script(const std::string& command) const {
  const std::string status = File("status").string();
  // The status is saved at once, before stty replaces $?, but under a ".part" name. The rename
  // comes after the modes are written, so a visible status file means both are complete.
  return "stty -a > " + File("before").string() + "; " + command + "; echo $? > " + status +
         ".part; stty -a > " + File("after").string() + "; mv " + status + ".part " + status +
         "; exec sleep 60";
}

std::vector<std::string> NotedRun::LogLines() const {
  std::vector<std::string> lines;
  std::istringstream in(ReadFile(LogPath()));
  std::string line;
  while (std::getline(in, line)) {
    // getline reaches the end of the file only on a line without a newline, which is one still
    // being written.
    if (!in.eof()) lines.push_back(line);
  }
  return lines;
}

bool NotedRun::Finished() const {
  return std::filesystem::exists(File("status"));
}

int NotedRun::ExitStatus() const {
  // A missing file reads as empty and gives 0, the same as success, so check Finished first.
  return std::atoi(ReadFile(File("status")).c_str());
}

std::string NotedRun::ModesBefore() const {
  return ReadFile(File("before"));
}

std::string NotedRun::ModesAfter() const {
  return ReadFile(File("after"));
}

}  // namespace solunex::platform::terminal::testing
