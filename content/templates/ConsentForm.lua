return require("ads.views").consent_form()
