// PictureWorker: decodes downloaded pictures on a thread of its own and hands the results back
// to the thread that asked, so that no picture, however hostile, costs that thread more than
// the hand-off.
//
// Decode() queues bytes; DeliverFinished(), called by the owner's thread (the HTTP client's
// Poll, once per frame), runs the callbacks of the decodes that ended, in the order they ended.
// Callbacks never leave the owner's thread: the worker only sees bytes and limits. The thread
// starts with the first picture. Destroying the worker waits for the decode in progress (bounded
// by its limits) and drops the rest without calling them back.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/picture_decoder.h"

namespace engine {

using PictureCallback = std::function<void(const PictureResult&)>;

class PictureWorker {
  public:
    PictureWorker() = default;
    ~PictureWorker();
    PictureWorker(const PictureWorker&) = delete;
    PictureWorker& operator=(const PictureWorker&) = delete;

    void Decode(std::string bytes, const PictureOptions& options, PictureCallback callback);
    void DeliverFinished();
    // Pictures whose callback has not run yet.
    std::size_t Pending() const { return callbacks_.size(); }

  private:
    struct Job {
        std::uint64_t id = 0;
        std::string bytes;
        PictureOptions options;
    };
    struct Finished {
        std::uint64_t id = 0;
        PictureResult result;
    };

    void Run();

    std::map<std::uint64_t, PictureCallback> callbacks_;  // owner's thread only
    std::uint64_t nextId_ = 1;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::vector<Finished> finished_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
