// The web server as a client sees it, over real sockets: every kind of bad request gets
// its own 4xx naming what is wrong, the answers carry their types and security headers,
// the chart is the chart command's very file, idle connections do not hold up others,
// and a stop lets a request in flight finish.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "support/command_output.h"
#include "support/scratch_directory.h"
#include "web/server_process.h"

namespace solunex::testing {
namespace {

// One server serves the whole suite, which saves a start for each test. Its log therefore grows
// from test to test, and no test here may stop it. The suite setup checks nothing itself, so each
// test first asserts that the port is not 0 and prints the log when the start failed.
class WebServer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server_ = new ServerProcess(); }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }
  static int Port() { return server_->Port(); }
  static ServerProcess* server_;
};
ServerProcess* WebServer::server_ = nullptr;

struct BadRequest {
  const char* what;
  std::string request;  // the whole request, "Connection: close" included
  int status;
  std::string bodyHolds;  // each line must appear in the body
};

// Gives the same bytes that Get sends, but as a string, for the table of requests and for tests
// that handle the socket themselves. The extra headers must be whole lines, each ending in a line
// break.
std::string GetRequest(const std::string& target, const std::string& headers = "") {
  return "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headers +
         "Connection: close\r\n\r\n";
}

// ManyHeaders(70, 4) is about 1,300 bytes in many short lines, while ManyHeaders(3, 3000) is 3
// lines of 3,014 bytes, 9,042 together. The first goes against the limit on the number of headers,
// the second against the limit on their size.
std::string ManyHeaders(int count, std::size_t length) {
  std::string headers;
  for (int i = 0; i < count; ++i)
    headers += "X-Filler-" + std::to_string(i) + ": " + std::string(length, 'a') + "\r\n";
  return headers;
}

TEST_F(WebServer, RefusesEveryBadRequestWithA4xxThatSaysWhy) {
  ASSERT_NE(Port(), 0) << server_->Log();
  // Pages and the API word the same refusal differently, so the expected text follows the target:
  // a page escapes the quote as &#39; and puts the parameter in a code element, the API answers in
  // JSON with a space after the colon. Changing either format means changing these strings. Cases
  // that ask for 400 days or fewer do not belong here, since 401 is the refused value next to the
  // limit.
  const BadRequest cases[] = {
      {"unknown place, page", GetRequest("/day?place=Hartfrd&date=2026-07-04"), 400,
       "<code>place</code>\nunknown place &#39;Hartfrd&#39;\nHartford, Hartford F-H"},
      {"unknown place, API", GetRequest("/api/v1/prediction?place=Hartfrd"), 400,
       "\"parameter\": \"place\"\n\"unknown place 'Hartfrd'\"\n\"Hartford, Hartford F-H\""},
      {"ambiguous place", GetRequest("/api/v1/prediction?place=Hart"), 400,
       "ambiguous place 'Hart'\nHartland, Hartford F-H"},
      {"no place", GetRequest("/api/v1/calendar?month=2026-07"), 400, "no place given"},
      {"letters no place has", GetRequest("/api/v1/prediction?place=Z+Z+Z"), 400,
       "no built-in place has the letters"},
      {"bad date", GetRequest("/day?place=Old+Mystic&date=2026-13-01"), 400, "<code>date</code>"},
      {"date beyond the years", GetRequest("/api/v1/prediction?place=Old+Mystic&date=2100-01-01"),
       400, "\"parameter\": \"date\""},
      {"tide display inland", GetRequest("/api/v1/chart.png?place=Old+Mystic&mode=3"), 400,
       "needs a coastal tide station, not 'Old Mystic'"},
      {"mode not a mode", GetRequest("/api/v1/chart.png?place=Old+Mystic&mode=7"), 400,
       "\"parameter\": \"mode\""},
      {"unknown screen", GetRequest("/day?place=Old+Mystic&screen=xga"), 400, "<code>screen</code>"},
      {"bad month", GetRequest("/api/v1/calendar?place=Old+Mystic&month=2026-7"), 400,
       "\"parameter\": \"month\""},
      {"month with days", GetRequest("/api/v1/calendar?place=Old+Mystic&month=2026-07&days=3"),
       400, "\"parameter\": \"month\""},
      {"no days", GetRequest("/api/v1/calendar.csv?place=Old+Mystic&days=0"), 400,
       "\"parameter\": \"days\""},
      {"too many days", GetRequest("/api/v1/calendar?place=Old+Mystic&days=401"), 400,
       "\"parameter\": \"days\""},
      {"unknown event kind", GetRequest("/api/v1/calendar.ics?place=Old+Mystic&events=lunch"),
       400, "\"parameter\": \"events\""},
      {"alarm too early", GetRequest("/api/v1/calendar.ics?place=Old+Mystic&alarm=99999"), 400,
       "\"parameter\": \"alarm\""},
      {"latitude beyond a pole", GetRequest("/api/v1/prediction?lat=95&lon=-72"), 400,
       "\"parameter\": \"lat\""},
      {"longitude not a number", GetRequest("/api/v1/prediction?lat=41&lon=west"), 400,
       "\"parameter\": \"lon\""},
      {"zone unknown", GetRequest("/api/v1/prediction?lat=41&lon=-72&zone=Mars/Base"), 400,
       "\"parameter\": \"zone\"\nno time zone 'Mars/Base'"},
      {"a tide but nearest", GetRequest("/api/v1/prediction?lat=41.36&lon=-71.97&tide=near"), 400,
       "\"parameter\": \"tide\"\nis not 'nearest'"},
      {"the nearest tide of a named place", GetRequest("/day?place=Old+Mystic&tide=nearest"), 400,
       "<code>tide</code>\nnot a named place"},
      {"no tide station near", GetRequest("/api/v1/prediction?lat=41.9&lon=-73.3&tide=nearest"),
       400, "no height station within 50 km; the nearest is 'Tivoli"},
      {"place and coordinates", GetRequest("/api/v1/prediction?place=Hartford&lat=41&lon=-72"),
       400, "either place or lat and lon"},
      {"parameter twice", GetRequest("/api/v1/prediction?place=Hartford&place=Noank"), 400,
       "given more than once"},
      {"unknown parameter", GetRequest("/day?place=Old+Mystic&colour=red"), 400,
       "<code>colour</code>: no such parameter here"},
      {"bad escape", GetRequest("/day?place=%zz"), 400, "not well-formed"},
      {"control character", GetRequest("/api/v1/prediction?place=Old%1bMystic"), 400,
       "\"parameter\": \"place\"\nnot well-formed text"},
      {"invalid UTF-8", GetRequest("/api/v1/prediction?place=%C0%AF"), 400, "not well-formed"},
      {"value too long", GetRequest("/api/v1/places?q=" + std::string(600, 'a')), 400,
       "longer than 512 bytes"},
      {"unknown page", GetRequest("/etc/passwd"), 404, "no such page"},
      {"unknown API", GetRequest("/api/v1/tides"), 404, "\"status\": 404"},
      {"dot segments", GetRequest("/static/../../etc/passwd"), 404, ""},
      {"POST", "POST /day HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
       405, "only GET and HEAD"},
      {"PUT", "PUT /api/v1/places HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", 405, ""},
      {"DELETE", "DELETE / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n", 405, ""},
      {"OPTIONS (no CORS)", "OPTIONS /api/v1/places HTTP/1.1\r\nHost: x\r\nOrigin: http://e.com\r\n"
       "Connection: close\r\n\r\n", 405, ""},
      {"a body", "GET /day HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello",
       413, "with a body are refused"},
      {"a chunked body", "GET / HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n"
       "Connection: close\r\n\r\n5\r\nhello\r\n0\r\n\r\n", 413, ""},
      {"too many headers", GetRequest("/", ManyHeaders(70, 4)), 431, "too large"},
      {"headers too long", GetRequest("/", ManyHeaders(3, 3000)), 431, "too large"},
      {"request line too long (the library's own limit)",
       GetRequest("/day?place=" + std::string(9000, 'a')), 414, ""},
  };
  // Each request gets a connection of its own, because it asks the server to close. Only non-fatal
  // checks are used, so one failing case does not hide the others.
  for (const BadRequest& c : cases) {
    const HttpAnswer answer = Exchange(Port(), c.request);
    EXPECT_EQ(answer.status, c.status) << c.what << "\n" << answer.body;
    // The expected text is split at its line breaks and each piece is looked for anywhere in the
    // body, in no set order. An empty text yields no piece, so such a case checks the status
    // alone.
    std::istringstream wanted(c.bodyHolds);
    for (std::string line; std::getline(wanted, line);)
      EXPECT_NE(answer.body.find(line), std::string::npos)
          << c.what << ": no \"" << line << "\" in\n" << answer.body;
    // HTTP requires a 405 to list the methods that are allowed.
    if (c.status == 405) {
      EXPECT_EQ(answer.Header("allow"), "GET, HEAD") << c.what;
    }
  }
}

// Unlike in BadRequest, bodyHolds is searched for as one piece, line breaks included: the
// publishedStation case spans two lines of JSON and so depends on its indentation. The content
// type must match in full, parameters included.
struct GoodRequest {
  std::string target;
  std::string contentType;
  std::string bodyHolds;
};

TEST_F(WebServer, AnswersEachDocumentWithItsTypeAndTheSecurityHeaders) {
  ASSERT_NE(Port(), 0) << server_->Log();
  // The first /day case asks for "old mys" and expects "Old Mystic, New London O-S" in the chart's
  // description, so it also shows that a shortened name is resolved before the page is written.
  // Another case gives coordinates as the place, with the comma written as %2C.
  const GoodRequest cases[] = {
      {"/", "text/html; charset=utf-8", "<html lang=\"en\">"},
      {"/day?place=old+mys&date=2026-07-04", "text/html; charset=utf-8",
       "alt=\"Activity chart for Old Mystic, New London O-S on Saturday, July 4, 2026: a "},
      {"/month?place=Old+Mystic&month=2026-07", "text/html; charset=utf-8", "<th scope=\"col\">Day"},
      {"/api/v1/places?q=old+mys", "application/json", "\"label\": \"Old Mystic, New London O-S\""},
      {"/api/v1/prediction?place=Old+Mystic&date=2026-07-04", "application/json",
       "\"date\": \"2026-07-04\""},
      {"/api/v1/prediction?place=41.3554%2C-71.9659&date=2026-07-04", "application/json",
       "\"place\": \"41.3554 N 71.9659 W\""},
      {"/api/v1/calendar?place=Old+Mystic&from=2026-07-04&days=2", "application/json",
       "\"days\": ["},
      {"/api/v1/prediction?place=Boston%2C+Boston+Harbor&date=2026-07-04", "application/json",
       "\"publishedStation\": {\n    \"name\": \"Boston, Boston Harbor, Massachusetts\""},
      {"/api/v1/places?q=boston+harbor", "application/json",
       "\"label\": \"Boston, Boston Harbor, Massachusetts\","},
      {"/api/v1/calendar.csv?place=Old+Mystic&month=2026-07", "text/csv; charset=utf-8; header=present",
       "2026-07-31"},
      {"/api/v1/calendar.ics?place=Old+Mystic&month=2026-07", "text/calendar; charset=utf-8",
       "BEGIN:VCALENDAR"},
      {"/static/solunex.css", "text/css; charset=utf-8", "box-sizing"},
      {"/static/places.js", "text/javascript; charset=utf-8", "/api/v1/places?q="},
  };
  for (const GoodRequest& c : cases) {
    // The Origin header makes this look like a request from another site's page. Without it, the
    // missing access-control-allow-origin header checked below would say little, as a server may
    // send that header only when an origin is given.
    const HttpAnswer answer = Get(Port(), c.target, "Origin: http://elsewhere.example\r\n");
    EXPECT_EQ(answer.status, 200) << c.target << "\n" << answer.body;
    EXPECT_EQ(answer.Header("content-type"), c.contentType) << c.target;
    EXPECT_NE(answer.body.find(c.bodyHolds), std::string::npos) << c.target << "\n" << answer.body;
    // Tests only the beginning of the policy, so further directives may follow.
    EXPECT_EQ(answer.Header("content-security-policy").rfind("default-src 'self'", 0), 0u)
        << c.target;
    EXPECT_EQ(answer.Header("x-content-type-options"), "nosniff") << c.target;
    EXPECT_FALSE(answer.Has("access-control-allow-origin")) << c.target;
  }
}

// A request's query and the command line's options that ask for the same.
struct CommandCase {
  // The two members are quoted for different readers: the query is percent-encoded for the URL,
  // the options are pasted into a shell command and need single quotes around names with spaces.
  std::string query;
  std::string options;
};

// For each case the command line writes the same chart to a file, and the served body must equal
// it byte for byte. The answer's tag is then sent back twice, once with the same query and once
// with an altered one.
TEST_F(WebServer, TheChartIsTheChartCommandsFileAndIsCachedByItsTag) {
  ASSERT_NE(Port(), 0) << server_->Log();
  // Must exist before the commands run: they write chart.png by a relative name, and the file is
  // read back by that same name. Each case overwrites the one before.
  const ScratchDirectory scratch;
  // The cases mix named places, published stations and free coordinates with several modes and
  // screens. 8 March 2026 is the day New York's clocks go forward, so that chart covers a day of
  // 23 hours.
  const CommandCase cases[] = {
      {"place=Old+Mystic&date=2026-07-04", "--place 'Old Mystic' --date 2026-07-04"},
      {"place=New+London%2C+State+Pier&date=2026-01-15&mode=2&screen=ega",
       "--place 'New London, State Pier' --date 2026-01-15 --mode 2 --screen ega"},
      {"lat=41.3&lon=-72.9&zone=America/New_York&date=2026-03-08&screen=cga",
       "--lat 41.3 --lon -72.9 --zone America/New_York --date 2026-03-08 --screen cga"},
      {"place=Boston%2C+Boston+Harbor&date=2026-07-04&mode=3",
       "--station 'Boston, Boston Harbor, Massachusetts' --date 2026-07-04 --mode 3"},
      {"place=New+London%2C+Thames&date=2026-02-01&mode=2&screen=ega",
       "--station 'New London, Thames River' --date 2026-02-01 --mode 2 --screen ega"},
      {"lat=41.3554&lon=-71.9659&tide=nearest&date=2026-07-04&mode=3",
       "--lat 41.3554 --lon -71.9659 --tide nearest --date 2026-07-04 --mode 3"},
  };
  for (const auto& c : cases) {
    const HttpAnswer answer = Get(Port(), "/api/v1/chart.png?" + c.query);
    ASSERT_EQ(answer.status, 200) << c.query << answer.body;
    EXPECT_EQ(answer.Header("content-type"), "image/png");
    // 86400 seconds is one day.
    EXPECT_EQ(answer.Header("cache-control"), "public, max-age=86400");
    RunCommand(std::string("'") + SOLUNEX_PROGRAM + "' chart " + c.options + " --png chart.png");
    std::ifstream file("chart.png", std::ios::binary);
    const std::string expected((std::istreambuf_iterator<char>(file)), {});
    // Separates a command that wrote nothing from a server that answered something else; the
    // comparison below would fail in both cases.
    EXPECT_FALSE(expected.empty()) << c.options;
    // Compared inside EXPECT_TRUE so that a failure prints the two sizes and not the raw bytes of
    // two images.
    EXPECT_TRUE(answer.body == expected) << c.query << ": " << answer.body.size() << " bytes, not "
                                         << expected.size();
    const std::string tag = answer.Header("etag");
    // Without a tag the conditional requests below would prove nothing, so the test ends here.
    ASSERT_FALSE(tag.empty());
    const HttpAnswer again = Get(Port(), "/api/v1/chart.png?" + c.query, "If-None-Match: " + tag + "\r\n");
    EXPECT_EQ(again.status, 304) << c.query;
    EXPECT_TRUE(again.body.empty());
    // The added "x" spoils the last value, for example "date=2026-07-04x" or "screen=egax". The
    // tag belongs to the unaltered chart, so the server must not answer "not modified" merely
    // because a known tag came along. What it answers instead is left open.
    const HttpAnswer other =
        Get(Port(), "/api/v1/chart.png?" + c.query + "x", "If-None-Match: " + tag + "\r\n");
    EXPECT_NE(other.status, 304) << "another request with the same tag";
  }
}

TEST_F(WebServer, ThePredictionIsTheReportCommandsDocument) {
  ASSERT_NE(Port(), 0) << server_->Log();
  // The second case passes its coordinates through the place parameter, while the command has
  // separate options for them; both must still give one document.
  const CommandCase cases[] = {
      {"place=Noank&date=2026-07-04", "--place Noank --date 2026-07-04"},
      {"place=41.3554%2C-71.9659&tide=nearest&date=2026-07-04",
       "--lat 41.3554 --lon -71.9659 --tide nearest --date 2026-07-04"},
      {"lat=41.05&lon=-73.55&zone=America/New_York&tide=nearest&date=2026-12-24",
       "--lat 41.05 --lon -73.55 --zone America/New_York --tide nearest --date 2026-12-24"},
  };
  for (const auto& c : cases) {
    const HttpAnswer answer = Get(Port(), "/api/v1/prediction?" + c.query);
    ASSERT_EQ(answer.status, 200) << c.query << answer.body;
    // The command's standard error is thrown away, so that nothing written there can mix with the
    // JSON being compared. The comparison is exact, white space included.
    EXPECT_EQ(answer.body, RunCommand(std::string("'") + SOLUNEX_PROGRAM + "' report --json " +
                                      c.options + " 2>/dev/null"))
        << c.query;
  }
}

TEST_F(WebServer, HeadAnswersWithoutABodyAndEveryRequestIsLoggedOnOneLine) {
  ASSERT_NE(Port(), 0) << server_->Log();
  // The socket is read by hand until the server closes it. A reader that stops after the headers,
  // as ReadOneAnswer does for a HEAD, would miss a body sent by mistake.
  const int socket = Connect(Port());
  ASSERT_GE(socket, 0);
  SendAll(socket, "HEAD /day?place=Old+Mystic HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
  std::string bytes;
  char buffer[4096];
  for (ssize_t got; (got = ::recv(socket, buffer, sizeof buffer, 0)) > 0;) bytes.append(buffer, got);
  ::close(socket);
  const HttpAnswer answer = ParseAnswer(bytes);
  EXPECT_EQ(answer.status, 200);
  EXPECT_TRUE(answer.body.empty());
  Get(Port(), "/nowhere?q=%1b");
  // A control byte in the target itself is escaped in the log, not written raw.
  Exchange(Port(), "GET /a\x7f HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
  // An answer can reach the client before its log line has passed through the pipe and the reader
  // thread, so the log is given a moment to catch up.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const std::string log = server_->Log();
  // The leading line break requires the entry to start a line, and the space after 200 ends the
  // number. The target must appear as it was sent, with its plus sign.
  EXPECT_NE(log.find("\nHEAD /day?place=Old+Mystic 200 "), std::string::npos) << log;
  // The escape %1b must stay in its written form and not be decoded to the control byte.
  EXPECT_NE(log.find("\nGET /nowhere?q=%1b 404 "), std::string::npos) << log;
  EXPECT_EQ(log.find('\x7f'), std::string::npos) << "a raw control byte in the log";
}

// The answers are first fetched one at a time as the reference. Then 8 threads ask for the same
// targets at once, and each body must equal its reference, which would show up state shared
// between requests.
TEST_F(WebServer, ManyClientsAtOnceGetWhatOneClientGets) {
  ASSERT_NE(Port(), 0) << server_->Log();
  std::vector<std::string> targets;
  const char* const places[] = {"place=Old+Mystic", "place=New+London%2C+State+Pier",
                                "lat=41.2&lon=-73.1", "place=Norfolk"};
  const char* const choices[] = {"", "&mode=3", "&screen=ega", "&screen=cga"};
  // Place and choice use the same index, so each place keeps one choice: Norfolk, for example, is
  // always drawn with screen=cga. The 12 rounds give 24 targets, a chart and a prediction for
  // each.
  for (int i = 0; i < 12; ++i) {
    // For i = 0 this gives 2026-1-10, which the replacement below turns into 2026-01-10. For i =
    // 11 it gives 2026-12-12, which stays, because the pattern wants a single digit between the
    // hyphens.
    const std::string date = "&date=2026-" + std::to_string(1 + i % 12) + "-1" + std::to_string(i % 9);
    targets.push_back("/api/v1/chart.png?" + std::string(places[i % 4]) + choices[i % 4] + date);
    targets.push_back("/api/v1/prediction?" + std::string(places[i % 4]) + date);
  }
  for (std::string& target : targets)  // dates as the strict form wants them
    target = std::regex_replace(target, std::regex("2026-(\\d)-"), "2026-0$1-");
  std::vector<HttpAnswer> alone;
  for (const std::string& target : targets) alone.push_back(Get(Port(), target));
  constexpr int kClients = 8;
  // Sized before the threads start, and each thread appends only to its own element, so no lock is
  // needed. Growing the outer vector while they run would break that.
  std::vector<std::vector<HttpAnswer>> together(kClients);
  std::vector<std::thread> clients;
  for (int c = 0; c < kClients; ++c)
    clients.emplace_back([&, c] {
      // Each client starts 3 targets further on, client 1 at target 3 and client 7 at 21, and
      // wraps around at 24. Different charts and predictions are thus computed at the same moment.
      for (std::size_t i = 0; i < targets.size(); ++i)
        together[c].push_back(Get(Port(), targets[(i + c * 3) % targets.size()]));
    });
  for (std::thread& client : clients) client.join();
  for (int c = 0; c < kClients; ++c)
    for (std::size_t i = 0; i < targets.size(); ++i) {
      // Must stay the same formula as in the threads, since it finds the target behind answer i:
      // for client 2, answer 20 belongs to target (20 + 6) % 24 = 2.
      const std::size_t t = (i + c * 3) % targets.size();
      // The reference must be a success itself, or two equal error pages would pass as agreement.
      ASSERT_EQ(alone[t].status, 200) << targets[t] << alone[t].body;
      EXPECT_EQ(together[c][i].status, 200) << targets[t];
      EXPECT_TRUE(together[c][i].body == alone[t].body) << "client " << c << ": " << targets[t];
    }
}

// Connections that made a request and went quiet hold a worker each for the keep-alive
// time (1 s). With the default workers, 8 of them leave others free: another client is
// answered at once (budget 1 s). With only 8 workers it waits for one to be released:
// the keep-alive time, plus 0.5 s for scheduling on a busy machine.
TEST(WebServerIdle, EightIdleConnectionsDoNotHoldUpAnotherClient) {
  const struct {
    std::vector<std::string> arguments;
    double budgetSeconds;
  } cases[] = {{{}, 1.0}, {{"--threads", "8"}, 1.5}};
  for (const auto& c : cases) {
    // A new server for each case, because the number of workers is set by its arguments. It is
    // stopped at the end of the round.
    ServerProcess server(c.arguments);
    ASSERT_NE(server.Port(), 0) << server.Log();
    std::vector<int> idle;
    for (int i = 0; i < 8; ++i) {
      const int socket = Connect(server.Port());
      ASSERT_GE(socket, 0);
      // Has no "Connection: close", so under HTTP/1.1 the connection stays open after the answer.
      SendAll(socket, "GET /static/solunex.css HTTP/1.1\r\nHost: x\r\n\r\n");
      // Reading the full answer makes sure the request has been served and the connection is now
      // idle. It has to be read by its length, as waiting for the close would use up the
      // keep-alive time this test measures.
      ASSERT_NE(ReadOneAnswer(socket).find("200 OK"), std::string::npos);
      idle.push_back(socket);
    }
    // The steady clock is not moved by changes to the system time.
    const auto start = std::chrono::steady_clock::now();
    const HttpAnswer answer = Get(server.Port(), "/api/v1/places?q=noank");
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(answer.status, 200);
    // The number of arguments, 0 or 2, goes into the property's name so that the second case does
    // not replace the first one's time.
    RecordProperty("ninth_client_seconds_" + std::to_string(c.arguments.size()),
                   std::to_string(seconds));
    EXPECT_LT(seconds, c.budgetSeconds) << "the ninth client waited " << seconds << " s";
    // Closed only after the measurement; closing earlier would free the workers that the ninth
    // client is meant to compete with.
    for (const int socket : idle) ::close(socket);
  }
}

TEST(WebServerStart, APortAnotherServerHoldsIsRefused) {
  ServerProcess first;
  ASSERT_NE(first.Port(), 0) << first.Log();
  // The port is the one the first server was given, so it is certainly taken. The shell joins
  // standard error to the output and adds the exit status, which lets one string carry both
  // results.
  const std::string second = RunCommand(std::string("'") + SOLUNEX_SERVE_PROGRAM +
                                        "' --listen 127.0.0.1:" + std::to_string(first.Port()) +
                                        " 2>&1; echo \"status $?\"");
  EXPECT_NE(second.find("solunex serve: cannot listen on 127.0.0.1:" +
                        std::to_string(first.Port())), std::string::npos) << second;
  EXPECT_NE(second.find("status 1"), std::string::npos) << second;
  // The failed start must not have disturbed the server that holds the port.
  EXPECT_EQ(Get(first.Port(), "/").status, 200);
}

// The profile's special places are offered on the loopback address, elsewhere only with
// --special-places. (A name no published station begins with: "Home" is a station's.)
TEST(WebServerSpecialPlaces, OnlyOnTheLoopbackAddressOrWhenAskedFor) {
  const std::string profile =
      "A H H  46 LPT1        LAT    LON  TimeZone \r\n"
      "........NAME........ ##,## ###,## ##\r\n"
      "Cabin                41,23  72,05  5\r\n";
  const struct {
    std::string host;
    std::vector<std::string> arguments;
    bool offered;
  } cases[] = {{"127.0.0.1", {}, true}, {"0.0.0.0", {}, false},
               {"0.0.0.0", {"--special-places"}, true}};
  for (const auto& c : cases) {
    ServerProcess server(c.arguments, profile, c.host);
    ASSERT_NE(server.Port(), 0) << server.Log();
    const HttpAnswer listed = Get(server.Port(), "/api/v1/places?q=cabin");
    EXPECT_EQ(listed.body.find("Cabin, 'Special' Places") != std::string::npos, c.offered)
        << c.host << "\n" << listed.body;
    // Leaving the place out of the list is not enough: a client that already knows the name must
    // be refused as well, with the 400 of an unknown place.
    const HttpAnswer predicted = Get(server.Port(), "/api/v1/prediction?place=Cabin&date=2026-07-04");
    EXPECT_EQ(predicted.status, c.offered ? 200 : 400) << c.host << "\n" << predicted.body;
  }
}

TEST(WebServerStop, ASignalLetsTheRequestInFlightFinish) {
  ServerProcess server;
  ASSERT_NE(server.Port(), 0) << server.Log();
  // A year's calendar takes a while to compute.
  const int socket = Connect(server.Port());
  ASSERT_GE(socket, 0);
  // 400 days from 1 January 2026 end on 4 February 2027: the first 365 fill 2026, and 35 more run
  // through January to that day. The check for the last row below depends on this.
  SendAll(socket, GetRequest("/api/v1/calendar.csv?place=Old+Mystic&from=2026-01-01&days=400"));
  // Gives the server time to accept the connection and begin the answer; a signal sent at once
  // could arrive before there is a request in flight.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // Stop does not return until the server has ended, so it runs in its own thread while this one
  // reads. If nobody read, the server could wait forever for room to send the rest of the answer.
  std::thread stopper([&server] { EXPECT_EQ(server.Stop(), 0); });
  std::string bytes;
  char buffer[65536];
  for (ssize_t got; (got = ::recv(socket, buffer, sizeof buffer, 0)) > 0;) bytes.append(buffer, got);
  ::close(socket);
  // Joined before the log is checked: by then Stop has read the server's output to its end, so the
  // closing message cannot be missed.
  stopper.join();
  const HttpAnswer answer = ParseAnswer(bytes);
  EXPECT_EQ(answer.status, 200);
  // An answer cut short would still carry status 200, so the bytes received are counted against
  // the announced length. If the header is missing, the "0" makes the length 0 and the check fails
  // without an exception.
  EXPECT_EQ(answer.body.size(), std::stoul("0" + answer.Header("content-length")));
  EXPECT_NE(answer.body.find("2027-02-04"), std::string::npos) << "the last of the 400 days";
  EXPECT_NE(server.Log().find("solunex serve: stopped"), std::string::npos) << server.Log();
}

}  // namespace
}  // namespace solunex::testing
