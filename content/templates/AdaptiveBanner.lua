-- Of the full-width strip that it is given, it fills the middle, which screens keep free.
return require("ads.views").banner("AdaptiveBanner", { 344, 56 }, require("ads.posters").strips())
