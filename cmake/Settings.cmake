# The texts a packager may change: the site the link label names and opens, and the dedication
# around it. Each is a cache variable, so `cmake -DVELMAROT_SITE_NAME=...` overrides it.
set(VELMAROT_SITE_NAME "AlliedMods" CACHE STRING
    "Site name shown as the link inside the dedication")
set(VELMAROT_SITE_URL "https://wiki.alliedmods.net/Adding_Admins_(SourceMod)" CACHE STRING
    "Address the link opens in the browser")
set(VELMAROT_AUTHOR "Велмарот" CACHE STRING
    "Author named in the dedication")
# %1 stands for the site's name, %2 for the author. The site's name must begin the second line,
# where the link label lies over it, so the sentence breaks just before it (\\n, as in C).
set(VELMAROT_DEDICATION "Программа сделана специально для сайта\\n%1 автором %2." CACHE STRING
    "First sentence of the dedication")
