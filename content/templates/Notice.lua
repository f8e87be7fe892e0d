return require("ads.views").notice()
