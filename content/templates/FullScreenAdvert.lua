return require("ads.views").full_screen_advert()
