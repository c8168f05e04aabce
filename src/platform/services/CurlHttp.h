#pragma once

#include <memory>
#include <vector>

#include "platform/services/Console.h"
#include "platform/services/EventLog.h"
#include "platform/services/Files.h"
#include "platform/services/Http.h"

namespace mv {

// Http on one libcurl multi handle, driven from the main thread: no threads, no locks.
// Only http and https are spoken, redirects included. Each requested address is
// recorded in the log's `http` list.
class CurlHttp : public Http {
 public:
  CurlHttp(Files& files, EventLog& log, HttpLimits limits = {});
  ~CurlHttp() override;
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;

  using Http::download;
  using Http::get;
  HttpHandle get(const std::string& url, HttpCallback callback) override;
  HttpHandle download(const std::string& url, const std::string& fileName, HttpCallback callback) override;
  void poll() override;
  std::size_t waitIdle(long timeoutMs) override;
  std::size_t pending() const override;

  struct Transfer;  // one easy handle and what it gathers

 private:
  HttpHandle start(const std::string& url, const std::string* fileName, HttpCallback callback);
  void dropCancelled();
  HttpReply finish(Transfer& t, int curlCode);
  void deliverFailure(std::unique_ptr<Transfer> t, std::string error);

  Files& files_;
  EventLog& log_;
  HttpLimits limits_;
  void* multi_ = nullptr;  // CURLM*
  std::vector<std::unique_ptr<Transfer>> transfers_;
  std::vector<HttpDone> queued_;  // failures found when starting, delivered by the next poll
  std::uint64_t nextId_ = 1;
  bool delivering_ = false;
};

}  // namespace mv
