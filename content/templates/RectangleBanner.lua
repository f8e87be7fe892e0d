return require("ads.views").banner("RectangleBanner", { 300, 250 }, require("ads.posters").rectangles())
