#pragma once
// The fixed configuration that depends on the store edition rather than on the
// player: store pages for the rate and more-games actions, and the identifiers
// under which the ad adapters request ads. One set for all editions; the edition
// flags of Data decide which a caller reads. An empty text means "no link": the
// action then opens nothing.
#include <string>

namespace brassmoor {

class VorneData {
 public:
  VorneData() = delete;

  static inline const std::string amazonMoreGamesPath =
      "https://www.amazon.com/s?i=mobile-apps&rh=p_4%3ABrassmoor+Games";
  static inline const std::string googleMoreGamesPath =
      "https://play.google.com/store/apps/developer?id=Brassmoor+Games";
  static inline const std::string iosMoreGamesPath = "https://apps.apple.com/developer/brassmoor-games/id1000000000";
  static inline const std::string amazonRatePath = "https://www.amazon.com/dp/B000BRASSM";
  static inline const std::string amazonUndergroundRatePath = "https://www.amazon.com/dp/B000BRASSU";
  static inline const std::string googleRatePath =
      "https://play.google.com/store/apps/details?id=games.brassmoor.videopoker";
  static inline const std::string iosRatePath = "https://apps.apple.com/app/brassmoor-video-poker/id1000000001";
  static inline const std::string windowsRatePath = "https://apps.microsoft.com/detail/9NBRASSMOOR0";
  static inline const std::string facebookRatePath = "https://apps.facebook.com/brassmoor-video-poker/";
  static inline const std::string steamRatePath;  // no link

  // Feedback mail and the privacy pages of the stores and ad networks
  // (placeholders until the edition's own are known; see the README).
  static inline const std::string feedbackMailAddress = "feedback@brassmoor.example";
  static inline const std::string privacyAmazonPath = "https://privacy.brassmoor.example/amazon";
  static inline const std::string privacyGooglePath = "https://privacy.brassmoor.example/google";
  static inline const std::string privacyVunglePath = "https://privacy.brassmoor.example/vungle";
  static inline const std::string privacyMicrosoftPath = "https://privacy.brassmoor.example/microsoft";
  static inline const std::string privacyChartboostPath = "https://privacy.brassmoor.example/chartboost";
  static inline const std::string privacySteamPath = "https://privacy.brassmoor.example/steam";
  static inline const std::string privacyKorvoPath = "https://privacy.brassmoor.example/korvo";
  static inline const std::string privacyApplePath = "https://privacy.brassmoor.example/apple";
  static inline const std::string privacyAdColonyPath = "https://privacy.brassmoor.example/adcolony";

  // Advertising identifiers: opaque texts for the adapters' stand-ins.
  static inline const std::string adMobId_banner_google = "ca-app-pub-0000000000000000/0000000001";
  static inline const std::string adMobId_interstitial_google = "ca-app-pub-0000000000000000/0000000002";
  static inline const std::string adMobId_video_google = "ca-app-pub-0000000000000000/0000000003";
  static inline const std::string korvoAd_google = "1000001";
};

}  // namespace brassmoor
