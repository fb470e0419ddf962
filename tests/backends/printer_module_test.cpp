// The boundary between the program and its printer modules: every call crosses
// it, failures come back as the DeviceFailure they were, a signal is seen on the
// program's side, and the CUPS module prints as its destination does.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "backends/posix/signal_events.h"
#include "backends/printing/cups/cups_destination.h"
#include "backends/printing/module_destination.h"
#include "devices/device_failure.h"
#include "devices/printer.h"
#include "support/cups_test_server.h"
#include "support/device_failure_matcher.h"
#include "support/file_contents.h"
#include "support/pdf_test_support.h"
#include "support/temporary_folder.h"

namespace zg {
namespace {

using namespace std::string_literals;

const std::string RECORDING_MODULE = ZENITHGRAM_RECORDING_MODULE;
const std::string CUPS_MODULE = ZENITHGRAM_CUPS_MODULE;

std::unique_ptr<ModuleDestination> OpenRecording(const std::string& record) {
  return std::make_unique<ModuleDestination>(LoadPrinterModule(RECORDING_MODULE), record);
}

TEST(PrinterModuleTest, EveryCallReachesTheModulesDestinationUntilItCloses) {
  TemporaryFolder folder;
  const std::string record = folder.Path("calls");
  {
    auto destination = OpenRecording(record);
    destination->ReportStarts({"ANN (\\)", "5 March 1955"});
    // Printer bytes may hold any code, NUL included.
    destination->Write("\xC4\0\xDB\r\n"s);
    destination->ReportComplete();
    EXPECT_EQ(destination->Describe(), "the recording in " + record);
    EXPECT_FALSE(std::filesystem::exists(record)) << "closed before the destination went";
  }
  EXPECT_EQ(ReadFile(record),
            "starts ANN (\\) born 5 March 1955\nwrite \xC4\0\xDB\r\n\ncomplete\nclosed\n"s);
}

TEST(PrinterModuleTest, FailuresComeBackAsTheDeviceFailureTheyWere) {
  TemporaryFolder folder;
  const std::string record = folder.Path("calls");
  EXPECT_THAT([] { OpenRecording(""); }, ThrowsDeviceFailure(EXIT_USAGE, "no file to record into"));

  struct Case {
    const char* bytes;
    int status;
    const char* message;
  };
  const Case cases[] = {
      {"device failure", 42, "the device said no"},
      {"standard exception", EXIT_DEVICE_FAILURE, "internal error: too long"},
      {"other exception", EXIT_DEVICE_FAILURE, "internal error in a module"},
  };
  {
    auto destination = OpenRecording(record);
    for (const Case& c : cases) {
      EXPECT_THAT([&] { destination->Write(c.bytes); }, ThrowsDeviceFailure(c.status, c.message))
          << c.bytes;
    }
    destination->Write("after");
  }
  EXPECT_EQ(ReadFile(record), "write after\nclosed\n") << "a failure leaves the destination usable";
}

// The path of the shared library that holds a function.
std::string LibraryOf(void* function) {
  Dl_info info{};
  EXPECT_NE(dladdr(function, &info), 0);
  return info.dli_fname;
}

TEST(PrinterModuleTest, ModuleThatCannotBeLoadedIsNamedWithTheReason) {
  TemporaryFolder folder;
  const std::string text = folder.Path("text.so");
  WriteFile(text, std::string(256, 'x'));
  const std::string mathLibrary = LibraryOf(reinterpret_cast<void*>(&::cbrt));
  struct Case {
    std::string path;
    std::string reason;
  };
  const Case cases[] = {
      {folder.Path("absent.so"), "cannot open shared object file: No such file or directory"},
      {text, "invalid ELF header"},
      {mathLibrary, "undefined symbol: zenithgram_printer_module"},
  };
  for (const Case& c : cases) {
    const std::string start = "cannot load the printer module \"" + c.path + "\": ";
    EXPECT_THAT(
        [&] { LoadPrinterModule(c.path); },
        ThrowsDeviceFailure(EXIT_DEVICE_FAILURE, ::testing::AllOf(::testing::StartsWith(start),
                                                                  ::testing::HasSubstr(c.reason))));
  }
}

// A module takes the signal state from the program: a copy of its own would never
// hear of the signal, and the call would end as if nothing had come.
[[noreturn]] void ExitWithFailureOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const DeviceFailure& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    std::_Exit(failure.ExitStatus());
  }
  std::_Exit(EXIT_NORMAL);
}

TEST(PrinterModuleDeathTest, SignalDuringOrBeforeAModuleCallIsSeenWhenItReturns) {
  TemporaryFolder folder;
  const std::string record = folder.Path("calls");
  const int terminated = SignalExitStatus(SIGTERM);
  EXPECT_EXIT(ExitWithFailureOf([&] {
                InstallSignalEvents();
                OpenRecording(record)->Write("raise SIGTERM");
              }),
              ::testing::ExitedWithCode(terminated), "terminated \\(SIGTERM\\)");
}

class CupsModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::CupsTestServer::Installed()) GTEST_SKIP() << "cupsd is not installed";
    server_ = std::make_unique<testing::CupsTestServer>();
    // The module's destination asks for the configured server, as the program's does.
    setenv("CUPS_SERVER", server_->Socket().c_str(), 1);
  }
  void TearDown() override { unsetenv("CUPS_SERVER"); }

  std::unique_ptr<testing::CupsTestServer> server_;
};

TEST_F(CupsModuleTest, ReportBecomesAJobAndAMissingQueueFailsAsDirectly) {
  const std::string queue = "module";
  server_->AddTextQueue(queue);
  {
    // The module's argument is the paper, then the queue.
    ModuleDestination destination(LoadPrinterModule(CUPS_MODULE), "a4:" + queue);
    destination.ReportStarts({"ANN", "5 March 1955"});
    destination.Write("CHART \xC4\xDB\r\n\f\r\n");
    destination.ReportComplete();
  }
  ASSERT_TRUE(server_->WaitUntilIdle(queue, std::chrono::seconds(10)));
  // No line end after the last page break: it would start an empty sheet.
  EXPECT_EQ(ReadFile(server_->OutputOf(queue)), "CHART \u2500\u2588\r\n\f");
  EXPECT_EQ(server_->JobTitles().back(), "Zenithgram - ANN");
  EXPECT_NE((" " + server_->JobOptions().back() + " ").find(" media=a4 "), std::string::npos)
      << server_->JobOptions().back();

  // The module fails as the destination itself does; the reason's words are libcups'.
  const auto missingQueue = ThrowsDeviceFailure(
      EXIT_DEVICE_FAILURE,
      ::testing::AllOf(
          ::testing::StartsWith("cannot print to printer destination \"cups:no-such-queue\": "),
          ::testing::HasSubstr("does not exist")));
  EXPECT_THAT([] { CupsDestination unused("no-such-queue", "letter"); }, missingQueue);
  EXPECT_THAT(
      [] { ModuleDestination unused(LoadPrinterModule(CUPS_MODULE), "letter:no-such-queue"); },
      missingQueue);
}

}  // namespace
}  // namespace zg
