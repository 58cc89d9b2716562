/*
 * Turns what can be learned about the terminal into one PictureOutput. DetectTerminal does the
 * asking, by window size, chafa lookup, escape probe and tmux query, and stores the results in an
 * OutputClues; ChooseOutput then decides from those clues alone, without touching a terminal.
 * Outside tmux the process's environment identifies the terminal, inside it the terminal type that
 * tmux reports does. A missing clue is no error: the choice falls back to symbols or to
 * kFallbackCell.
 */
#include "platform/terminal/picture_output.h"

#include <chafa.h>
#include <sys/ioctl.h>

#include <string>

extern char** environ;

namespace solunex::platform::terminal {
namespace {

constexpr int kProbeMilliseconds = 500;
constexpr int kTmuxMilliseconds = 1000;

std::optional<CellSize> WindowCell(int fd) {
  winsize size{};
  if (ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) {
    return std::nullopt;
  }
  // The division rounds down: 1283 pixels over 160 columns give a width of 8. A terminal that
  // reports no pixel size leaves zeros here, which end as nullopt below.
  const int width = size.ws_xpixel / size.ws_col;
  const int height = size.ws_ypixel / size.ws_row;
  if (width <= 0 || height <= 0) return std::nullopt;
  return CellSize{width, height};
}

PictureProtocol BestProtocol(const KnownAbilities& known, const TerminalAnswers& answers) {
  if (known.kitty) return PictureProtocol::kKitty;
  // The terminal's own answer can add sixel only, and it outranks iTerm2 images known from the
  // database.
  if (known.sixel || answers.sixel) return PictureProtocol::kSixel;
  if (known.iterm2) return PictureProtocol::kIterm2;
  return PictureProtocol::kSymbols;
}

// Inside tmux the pane's own window size says least about the terminal's cells.
CellSize CellFor(const OutputClues& clues) {
  if (clues.insideTmux && clues.tmux && clues.tmux->cell) return *clues.tmux->cell;
  if (!clues.insideTmux && clues.windowCell) return *clues.windowCell;
  if (clues.answers.cell) return *clues.answers.cell;
  if (clues.windowCell) return *clues.windowCell;
  return kFallbackCell;
}

}  // namespace

KnownAbilities AbilitiesFromEnvironment(char** environment) {
  ChafaTermInfo* info = chafa_term_db_detect(chafa_term_db_get_default(), environment);
  KnownAbilities known;
  known.kitty = chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1);
  known.sixel = chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_SIXELS);
  known.iterm2 = chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_ITERM2_IMAGE);
  // The default database stays chafa's, but the detected info is a reference held here and must be
  // released.
  chafa_term_info_unref(info);
  return known;
}

PictureOutput ChooseOutput(const OutputClues& clues) {
  PictureOutput output;
  // Two cases leave here with symbols: tmux said nothing (flag false) or it answered with
  // passthrough off (flag true). Past this point clues.tmux holds a value whenever insideTmux is
  // set, which the dereferences below rely on.
  if (clues.insideTmux && (!clues.tmux || !clues.tmux->passthrough)) {
    output.tmuxBlocksPassthrough = clues.tmux.has_value();
    return output;
  }
  output.protocol = BestProtocol(clues.known, clues.answers);
  if (output.protocol == PictureProtocol::kSymbols) return output;
  if (clues.insideTmux) {
    output.throughTmux = true;
    output.paneTop = clues.tmux->paneTop;
    output.paneLeft = clues.tmux->paneLeft;
  }
  output.cell = CellFor(clues);
  output.sixelDisplayModeWasSet =
      output.protocol == PictureProtocol::kSixel && clues.answers.sixelDisplayMode.value_or(false);
  return output;
}

DetectedTerminal DetectTerminal(int inputFd, int outputFd) {
  OutputClues clues;
  clues.windowCell = WindowCell(outputFd);
  clues.insideTmux = InsideTmux();
  DetectedTerminal detected;
  if (!clues.insideTmux) {
    clues.known = AbilitiesFromEnvironment(environ);
    clues.answers = ProbeTerminal(inputFd, outputFd, ProbeRoute::kDirect, kProbeMilliseconds);
    detected.cursorStyle = clues.answers.cursorStyle;
  } else {
    clues.tmux = AskTmux(kTmuxMilliseconds);
    // Without a client there is no terminal to ask.
    if (clues.tmux && clues.tmux->passthrough && !clues.tmux->terminalType.empty()) {
      // The environment array points into this string, so it has to live until the lookup returns.
      std::string type = "TERM=" + clues.tmux->terminalType;
      char* environment[] = {type.data(), nullptr};
      clues.known = AbilitiesFromEnvironment(environment);
      clues.answers =
          ProbeTerminal(inputFd, outputFd, ProbeRoute::kThroughTmux, kProbeMilliseconds);
    }
  }
  detected.picture = ChooseOutput(clues);
  return detected;
}

}  // namespace solunex::platform::terminal
