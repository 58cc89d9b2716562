#include "web/http_server.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdio>

#include "output/message_text.h"

namespace solunex::web {
namespace {

constexpr int kHeadersTooLarge = 431;
constexpr int kMethodNotAllowed = 405;
constexpr int kPayloadTooLarge = 413;
// How much of a request's target a log line shows, in characters.
constexpr std::size_t kLoggedTarget = 300;

// When this worker thread began the request it is answering.
thread_local std::chrono::steady_clock::time_point requestStart;

std::size_t HeaderBytes(const httplib::Headers& headers) {
  std::size_t bytes = 0;
  for (const auto& [name, value] : headers) bytes += name.size() + value.size();
  return bytes;
}

void Answer(httplib::Response& response, Reply reply) {
  response.status = reply.status;
  for (auto& [name, value] : reply.headers) response.set_header(name, value);
  // The body is handed over, not copied (set_content copies).
  if (!reply.contentType.empty()) {
    response.body = std::move(reply.body);
    response.set_header("Content-Type", reply.contentType);
  }
}

// A refusal that also ends the connection, whose unread rest cannot be trusted.
void Refuse(httplib::Response& response, const std::string& path, int status,
            std::string_view message) {
  Answer(response, Service::Refusal(path, status, message));
  response.set_header("Connection", "close");
}

}  // namespace

HttpServer::HttpServer(const Service& service, int threads)
    : server_(std::make_unique<httplib::Server>()) {
  httplib::Server& server = *server_;
  const std::size_t workers = static_cast<std::size_t>(threads);
  server.new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
  server.set_tcp_nodelay(true);
  // A port another server holds is refused, not shared (the library's default asks for
  // SO_REUSEPORT); a port just left by a stopped server can be taken again at once.
  server.set_socket_options([](socket_t socket) {
    const int yes = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  server.set_keep_alive_timeout(kKeepAliveSeconds);
  server.set_keep_alive_max_count(kMostRequestsPerConnection);
  server.set_read_timeout(kReadSeconds);
  server.set_write_timeout(kWriteSeconds);
  server.set_payload_max_length(0);
  server.set_default_headers({
      {"Content-Security-Policy",
       "default-src 'self'; frame-ancestors 'none'; base-uri 'none'; form-action 'self'"},
      {"X-Content-Type-Options", "nosniff"},
      {"Referrer-Policy", "no-referrer"},
  });
  // Every request is answered here, before the library's own routing: it serves no
  // files and has no routes.
  server.set_pre_routing_handler([&service](const httplib::Request& request,
                                            httplib::Response& response) {
    requestStart = std::chrono::steady_clock::now();
    const std::string_view target = request.target;
    const std::size_t mark = target.find('?');
    const std::string path(target.substr(0, mark));
    const std::string_view query =
        mark == std::string_view::npos ? std::string_view() : target.substr(mark + 1);
    if (request.method != "GET" && request.method != "HEAD") {
      Refuse(response, path, kMethodNotAllowed, "only GET and HEAD are answered here");
      response.set_header("Allow", "GET, HEAD");
    } else if (request.headers.size() > kMostHeaders ||
               HeaderBytes(request.headers) > kMostHeaderBytes) {
      Refuse(response, path, kHeadersTooLarge, "the request's headers are too large");
    } else if (request.has_header("Transfer-Encoding") ||
               (request.has_header("Content-Length") &&
                request.get_header_value("Content-Length") != "0")) {
      Refuse(response, path, kPayloadTooLarge, "requests with a body are refused");
    } else {
      Answer(response, service.Get(path, query, request.get_header_value("If-None-Match")));
    }
    return httplib::Server::HandlerResponse::Handled;
  });
  server.set_logger([](const httplib::Request& request, const httplib::Response& response) {
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - requestStart)
            .count();
    std::fprintf(stderr, "%s %s %d %.1f ms\n",
                 output::EscapedForMessage(request.method, 16).c_str(),
                 output::EscapedForMessage(request.target, kLoggedTarget).c_str(),
                 response.status, milliseconds);
  });
}

HttpServer::~HttpServer() = default;

int HttpServer::Bind(const std::string& host, int port) {
  if (port == 0) return server_->bind_to_any_port(host.c_str());
  return server_->bind_to_port(host.c_str(), port) ? port : -1;
}

bool HttpServer::Serve() { return server_->listen_after_bind(); }

void HttpServer::Stop() { server_->stop(); }

}  // namespace solunex::web
