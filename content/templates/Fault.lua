return require("ads.views").fault()
