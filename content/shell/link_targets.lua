-- The outside pages that the menus open.
return {
  privacyPolicy = "https://torvane.example/privacy",
  developerPage = "https://store.example/apps/developer?id=Torvane",
  appPagePrefix = "https://store.example/apps/details?id=", -- followed by an application identifier
}
