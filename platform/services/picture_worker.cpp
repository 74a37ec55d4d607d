/*
 * Decodes queued pictures on a background thread and runs their callbacks on the owner's thread.
 * Decode files the callback under a fresh id and queues the id, bytes and options; Run decodes
 * each job and appends its result; DeliverFinished matches results to callbacks by id. Where
 * threads exist, the mutex guards both lists and the stop flag, while the callback map needs no
 * lock because the worker never touches it.
 */
#include "platform/services/picture_worker.h"

#include <span>

#include "platform/core/threading.h"

namespace engine {

namespace {

PictureResult DecodeBytes(const std::string& bytes, const PictureOptions& options) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    return DecodePicture(std::span(data, bytes.size()), options);
}

}  // namespace

PictureWorker::~PictureWorker() {
    {
        // The flag changes under the lock so the worker cannot miss it between testing its wait
        // condition and falling asleep, which would leave join() waiting forever.
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void PictureWorker::Decode(std::string bytes, const PictureOptions& options,
                           PictureCallback callback) {
    const std::uint64_t id = nextId_++;
    callbacks_.emplace(id, std::move(callback));
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({id, std::move(bytes), options});
    }
    // Started after the job is queued, so a new thread finds it even if the notification comes
    // before its first wait.
    if (ThreadsAvailable() && !thread_.joinable()) {
        thread_ = std::thread([this] { Run(); });
    }
    wake_.notify_one();
}

void PictureWorker::DeliverFinished() {
    if (!ThreadsAvailable() && !jobs_.empty()) {
        // Without threads the owner's thread decodes, one picture per call, so that one poll
        // never pays for more than one picture.
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        finished_.push_back({job.id, DecodeBytes(job.bytes, job.options)});
    }
    // Swapping empties the shared list and lets callbacks run unlocked; a callback that calls
    // Decode would otherwise lock the same non-recursive mutex twice.
    std::vector<Finished> finished;
    {
        std::lock_guard lock(mutex_);
        finished.swap(finished_);
    }
    for (Finished& done : finished) {
        const auto it = callbacks_.find(done.id);
        if (it == callbacks_.end()) {
            continue;
        }
        // Taken out first: the callback may ask for another picture.
        PictureCallback callback = std::move(it->second);
        callbacks_.erase(it);
        if (callback) {
            callback(done.result);
        }
    }
}

void PictureWorker::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) {
            return;
        }
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Released while decoding so that Decode and DeliverFinished never wait for a picture to
        // finish.
        lock.unlock();
        PictureResult result = DecodeBytes(job.bytes, job.options);
        lock.lock();
        finished_.push_back({job.id, std::move(result)});
    }
}

}  // namespace engine
