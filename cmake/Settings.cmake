# The texts a packager may change: the site the link label names and opens, and the dedication
# around it. Each is a cache variable, so `cmake -DVELMAROT_SITE_NAME=...` overrides it.
set(VELMAROT_SITE_NAME "AlliedMods" CACHE STRING
    "Site name shown as the link inside the dedication")
set(VELMAROT_SITE_URL "https://wiki.alliedmods.net/Adding_Admins_(SourceMod)" CACHE STRING
    "Address the link opens in the browser")
set(VELMAROT_AUTHOR "Велмарот" CACHE STRING
    "Author named in the dedication")
# %1 stands for the site's name, %2 for the author. The site's name must begin the second line,
# where the link label lies over it, so the sentence breaks just before it, where \\n stands.
set(VELMAROT_DEDICATION "Программа сделана специально для сайта\\n%1 автором %2." CACHE STRING
    "First sentence of the dedication")
# The same two in English, for a system that is not Russian.
set(VELMAROT_AUTHOR_EN "Velmarot" CACHE STRING
    "Author named in the English dedication")
set(VELMAROT_DEDICATION_EN "Made especially for the site\\n%1 by %2." CACHE STRING
    "First sentence of the English dedication")
# Who answers for the package, in Debian's "Name <address>" form, and where the project lives
# (its screenshots for software centres lie under it, in screens/).
set(VELMAROT_MAINTAINER "Велмарот developers <velmarot@users.noreply.velmarot.org>" CACHE STRING
    "Package maintainer, as Name <address>")
set(VELMAROT_HOMEPAGE "https://velmarot.org/" CACHE STRING
    "Project homepage, ending with a slash")
# The name desktops and software centres know the program by: the desktop entry's, the icons'
# and the AppStream metadata's file names. The command stays `velmarot`.
set(VELMAROT_APP_ID org.velmarot.velmarot)
