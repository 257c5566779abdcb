/*
 * Runs HTTP requests on one worker thread that drives a libcurl multi handle. send() queues a job
 * under the mutex and wakes the worker, which moves it into running, drives the transfer and posts
 * the completion to the main thread. Cancellation works on two sides: the worker drops its running
 * transfers, while a bumped epoch silences completions that are already queued. The easy handles
 * stay with the worker until it has been joined.
 */
#include "platform/host/HttpClient.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "CurlTransfer.h"

namespace platform {

struct HttpClient::Impl {
    struct Job {
        std::uint64_t number = 0;
        // The client's epoch at the time of send; the callback runs only if it still matches on
        // delivery.
        std::uint64_t epoch = 0;
        HttpRequest request;
        Callback done;
        std::unique_ptr<detail::CurlTransfer> transfer;
    };

    ClientPoster& poster;
    HostLog log;
    CURLM* multi = nullptr;
    std::thread worker;

    // Guards incoming, cancelRequested and stopping, the state that callers and the worker
    // exchange.
    mutable std::mutex mutex;
    std::deque<std::unique_ptr<Job>> incoming;
    bool cancelRequested = false;
    bool stopping = false;
    // Counts a job from send() until its completion is posted or it is dropped.
    std::atomic<std::size_t> inFlight{0};
    std::atomic<std::uint64_t> nextNumber{1};
    // Bumped by cancelAll and destruction: a completion already queued for the main thread
    // checks it before calling back.
    std::shared_ptr<std::atomic<std::uint64_t>> epoch =
        std::make_shared<std::atomic<std::uint64_t>>(0);

    // Worker thread only.
    std::map<CURL*, std::unique_ptr<Job>> running;

    Impl(ClientPoster& p, HostLog l) : poster(p), log(std::move(l)) {
        detail::ensureCurlInitialised();
        multi = curl_multi_init();
        // Started last, because loop() uses multi at once.
        worker = std::thread([this] { loop(); });
    }

    ~Impl() {
        ++*epoch;
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        curl_multi_wakeup(multi);
        // After the join no other thread touches running, so the remaining handles can be detached
        // here before their transfers and the multi handle are destroyed.
        worker.join();
        for (auto& [easy, job] : running) curl_multi_remove_handle(multi, easy);
        running.clear();
        curl_multi_cleanup(multi);
    }

    // Runs on the worker. The callbacks of dropped jobs are not called.
    void dropAll() {
        for (auto& [easy, job] : running) curl_multi_remove_handle(multi, easy);
        inFlight -= running.size();
        running.clear();
    }

    void loop() {
        for (;;) {
            // The queue is swapped out under the lock, so callers of send() do not wait while
            // libcurl works.
            std::deque<std::unique_ptr<Job>> fresh;
            bool cancel;
            {
                std::lock_guard lock(mutex);
                if (stopping) return;
                fresh.swap(incoming);
                cancel = cancelRequested;
                cancelRequested = false;
            }
            // Must come before the fresh jobs are added. cancelAll empties incoming, so after send
            // A, cancelAll, send B, fresh holds only B, which has to survive.
            if (cancel) dropAll();
            for (auto& job : fresh) {
                job->transfer = std::make_unique<detail::CurlTransfer>(job->request);
                CURL* easy = job->transfer->handle();
                curl_multi_add_handle(multi, easy);
                // Keyed by easy handle, since that is what libcurl's completion message
                // identifies.
                running.emplace(easy, std::move(job));
            }
            int still = 0;
            curl_multi_perform(multi, &still);
            int queued = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
                if (msg->msg != CURLMSG_DONE) continue;
                auto it = running.find(msg->easy_handle);
                if (it == running.end()) continue;
                std::unique_ptr<Job> job = std::move(it->second);
                running.erase(it);
                curl_multi_remove_handle(multi, msg->easy_handle);
                HttpResponse response = job->transfer->finish(msg->data.result);
                if (log) {
                    log("http " + job->request.method + " " + urlForLog(job->request.url) + " -> " +
                        (response.failed() ? response.errorText : std::to_string(response.status)));
                }
                poster.post([epoch = epoch, jobEpoch = job->epoch, done = std::move(job->done),
                             response = std::move(response)] {
                    // Checked on delivery, not when posting: a job sent at epoch 0 stays silent if
                    // cancelAll has raised the epoch to 1 meanwhile. The lambda shares ownership
                    // of the counter, so the check works even after the client is destroyed.
                    if (done && epoch->load() == jobEpoch) done(response);
                });
                // After the post: none in flight means every completion is on the queue.
                --inFlight;
            }
            // Sleeps until there is socket activity, a wakeup or one second has passed. A wakeup
            // sent before the poll begins makes it return at once, so a job queued just now is not
            // delayed.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
    }
};

HttpClient::HttpClient(ClientPoster& poster, HostLog log)
    : impl_(std::make_unique<Impl>(poster, std::move(log))) {}

HttpClient::~HttpClient() = default;

std::uint64_t HttpClient::send(HttpRequest request, Callback done) {
    auto job = std::make_unique<Impl::Job>();
    job->number = impl_->nextNumber++;
    job->epoch = impl_->epoch->load();
    job->request = std::move(request);
    job->done = std::move(done);
    const std::uint64_t number = job->number;
    // Counted before the worker can see the job; otherwise a quick completion could decrement the
    // unsigned counter below zero.
    ++impl_->inFlight;
    {
        std::lock_guard lock(impl_->mutex);
        impl_->incoming.push_back(std::move(job));
    }
    curl_multi_wakeup(impl_->multi);
    return number;
}

void HttpClient::cancelAll() {
    ++*impl_->epoch;
    {
        std::lock_guard lock(impl_->mutex);
        // Only jobs still waiting are subtracted here; those the worker has taken are subtracted
        // in dropAll, so none is counted twice.
        impl_->inFlight -= impl_->incoming.size();
        impl_->incoming.clear();
        impl_->cancelRequested = true;
    }
    curl_multi_wakeup(impl_->multi);
}

std::size_t HttpClient::inFlight() const { return impl_->inFlight.load(); }

}  // namespace platform
