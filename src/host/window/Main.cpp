#include <QApplication>
#include <csignal>
#include <iostream>

#include "host/window/CommandLine.h"
#include "host/window/Program.h"
#include "platform/runtime/Encoding.h"

namespace {

// Without a display Qt would abort; off screen the host can still play keys or report an error.
void ChoosePlatform() {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
  qputenv("QT_QPA_PLATFORM",
          qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb;offscreen");
}

// Qt's remarks on what a platform lacks would bury the host's own line.
void PrintSevereOnly(QtMsgType type, const QMessageLogContext& /*context*/, const QString& text) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << text.toStdString() << '\n';
}

}  // namespace

int main(int argc, char* argv[]) {
  // A write past the limit on file sizes is to fail like any other, not to kill unsaved text.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    std::vector<std::u16string> arguments;
    for (int i = 1; i < argc; ++i) arguments.push_back(Platform::FromNative(argv[i]));
    const Host::TCommandLine commandLine = Host::ParseCommandLine(arguments);

    ChoosePlatform();
    qInstallMessageHandler(PrintSevereOnly);
    // The arguments are not Qt's to read.
    int qtArgumentCount = 1;
    const QApplication application(qtArgumentCount, argv);
    return Host::RunHost(commandLine, std::cout);
  } catch (const std::exception& error) {
    std::cerr << "tavrel-host: " << error.what() << '\n';
    return 2;
  }
}
