#pragma once

// A reusable argument list for calls by name on hot paths (order handlers, flag callbacks):
// one list per nesting depth, so that a call made from inside another gets a list of its own.
// The list is emptied when the lease ends, so it holds no value past the call.
//
//   ScratchArgs args;
//   args->push_back(record);
//   handler(self, *args);

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/Value.h"

namespace qorble {

class ScratchArgs {
  public:
    ScratchArgs() {
        if (depth_ == pool_.size()) pool_.push_back(std::make_unique<platform::Args>());
        args_ = pool_[depth_++].get();
    }
    ~ScratchArgs() {
        args_->clear();
        --depth_;
    }
    ScratchArgs(const ScratchArgs&) = delete;
    ScratchArgs& operator=(const ScratchArgs&) = delete;

    platform::Args& operator*() const { return *args_; }
    platform::Args* operator->() const { return args_; }

  private:
    static inline thread_local std::vector<std::unique_ptr<platform::Args>> pool_;
    static inline thread_local std::size_t depth_ = 0;
    platform::Args* args_;
};

}  // namespace qorble
