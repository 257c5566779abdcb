#pragma once

// The new-feature pop-up (NEWFUNCOPEN_VIEW, layer 10, in no queue): the feature's picture and
// one go button, the only way out, which closes the pop-up and opens the feature (through the
// adventure hub first when the feature lives there). Each open sets the picture anew.
//
//   view data {openImage, isVentureView, vConstKey}

#include "app/core/BaseUI.h"

namespace qorble {

class NewFuncOpenView : public BaseUI {
    PLATFORM_METHODS(NewFuncOpenView)
  public:
    NewFuncOpenView(const CreateKey& key, ViewEntryPtr entry, platform::Value data);

    void setData(const platform::Value& vData) override;
    void OnGotoClick(const platform::Args& args);
};

}  // namespace qorble
