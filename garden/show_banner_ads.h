// CleaningGarden::ShowBannerAds: the garden's banner markers (read by nothing) and GameExit.
#pragma once

#include <string>

#include "kit/good_for_banner_ad.h"

namespace CleaningGarden {

class ShowBannerAds : public ::ShowBannerAds {
  public:
    std::string TypeName() const override { return "CleaningGarden.ShowBannerAds"; }
};

}  // namespace CleaningGarden
