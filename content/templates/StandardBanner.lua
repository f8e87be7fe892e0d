return require("ads.views").banner("StandardBanner", { 320, 50 }, require("ads.posters").strips())
