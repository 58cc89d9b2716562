"""The web pages in headless Chromium, as a person uses them: find a place by typing,
pick a date, see the day (its chart, periods and rating), go to the month, download
the calendar. At a desktop's width and at a phone's, with screenshots of each page, and
once more with JavaScript off. Exit status 0 when all holds, 1 otherwise, 77 (skipped)
when Chromium, its driver or selenium is missing."""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.request

SKIPPED = 77
DESKTOP = (1280, 1000)
PHONE = (360, 780)


def find_browser():
    for browser in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(browser)
        if path:
            return path
    return None


def find_driver():
    for driver in ("chromedriver", "/usr/lib/chromium/chromedriver"):
        path = shutil.which(driver) or (driver if os.path.isfile(driver) else None)
        if path:
            return path
    return None


class Server:
    """solunex-serve on a free loopback port, in a scratch directory."""

    def __init__(self, program):
        self.directory = tempfile.mkdtemp(prefix="solunex-browser-")
        self.log = open(os.path.join(self.directory, "server.log"), "w+b")
        self.process = subprocess.Popen([os.path.abspath(program), "--listen", "127.0.0.1:0"],
                                        cwd=self.directory, stderr=self.log)
        deadline = time.time() + 20
        self.base = None
        while time.time() < deadline and self.base is None:
            time.sleep(0.05)
            self.log.seek(0)
            found = re.search(rb"listening on (http://127\.0\.0\.1:\d+)/", self.log.read())
            if found:
                self.base = found.group(1).decode()
        if self.base is None:
            raise RuntimeError("the server did not start")

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=20)
        self.log.close()
        shutil.rmtree(self.directory, ignore_errors=True)


class Checks:
    def __init__(self):
        self.failures = []

    def that(self, holds, what):
        print(("ok   " if holds else "FAIL ") + what)
        if not holds:
            self.failures.append(what)


def new_driver(webdriver, service, width, height, javascript=True):
    """Chromium, headless, showing pages width x height CSS pixels."""
    options = webdriver.ChromeOptions()
    options.binary_location = find_browser()
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                     "--disable-dev-shm-usage", "--lang=en-US",
                     "--window-size=%d,%d" % (width, height)):
        options.add_argument(argument)
    if not javascript:
        options.add_experimental_option(
            "prefs", {"profile.managed_default_content_settings.javascript": 2})
    driver = webdriver.Chrome(service=service, options=options)
    set_width(driver, width, height)
    return driver


def wait_for(condition, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    return None


def no_sideways_scroll(driver):
    return driver.execute_script(
        "return document.documentElement.scrollWidth <= window.innerWidth;")


def set_width(driver, width, height):
    """Shows pages width CSS pixels wide (a phone's screen below the smallest window
    Chromium opens), pixel ratio 1."""
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < 600})


def screenshot(driver, directory, name):
    """A shot of the whole page's height at the page's width."""
    width = driver.execute_script("return window.innerWidth;")
    height = driver.execute_script("return document.documentElement.scrollHeight;")
    set_width(driver, width, height)
    path = os.path.join(directory, name)
    driver.save_screenshot(path)
    print("     screenshot %s (%d px wide)" % (path, width))
    return path


def check_day_page(driver, checks, by, what):
    chart = wait_for(lambda: driver.execute_script(
        "var i = document.getElementById('chart');"
        "return i && i.complete && i.naturalWidth > 0 ? [i.naturalWidth, i.naturalHeight] : null;"))
    checks.that(chart == [640, 480], what + ": the chart is 640 x 480 (%s)" % (chart,))
    rating = driver.find_element(by.ID, "rating").text
    checks.that(rating in ("Poor", "Fair", "Good", "Best"), what + ": the rating " + rating)
    alt = driver.find_element(by.ID, "chart").get_attribute("alt")
    checks.that("a %s day" % rating in alt and "best times" in alt,
                what + ": the chart's alt text names the rating and best times: " + alt)
    periods = driver.find_elements(by.CSS_SELECTOR, "table.periods tbody tr")
    headers = driver.find_elements(by.CSS_SELECTOR, "table.periods thead th")
    checks.that(len(periods) >= 2 and len(headers) == 4,
                what + ": the periods table, %d rows under %d header cells" % (
                    len(periods), len(headers)))


def run(arguments, webdriver, service, by):
    checks = Checks()
    os.makedirs(arguments.screenshots, exist_ok=True)
    server = Server(arguments.serve)
    try:
        driver = new_driver(webdriver, service, *DESKTOP)
        try:
            driver.get(server.base + "/")
            checks.that(driver.find_element(by.TAG_NAME, "html").get_attribute("lang") == "en",
                        "the page's language is set")
            label = driver.find_element(by.CSS_SELECTOR, "label[for=place]").text
            checks.that(label == "Place", "the place box has its label")
            box = driver.find_element(by.ID, "place")
            box.send_keys("old mys")
            suggestion = wait_for(lambda: driver.find_elements(by.CSS_SELECTOR, "button.suggestion"))
            checks.that(bool(suggestion), "typing 'old mys' offers a suggestion")
            if not suggestion:
                return checks
            checks.that(suggestion[0].text == "Old Mystic, New London O-S",
                        "the suggestion is " + suggestion[0].text)
            screenshot(driver, arguments.screenshots, "index-suggestion-1280.png")
            set_width(driver, *DESKTOP)
            suggestion[0].click()
            checks.that(box.get_attribute("value") == "Old Mystic, New London O-S",
                        "choosing it fills the box")
            date = driver.find_element(by.ID, "date")
            date.send_keys("07042026")
            if date.get_attribute("value") != "2026-07-04":
                # A date box of another locale's order: set it as a picker would.
                driver.execute_script("arguments[0].value = '2026-07-04';", date)
            checks.that(date.get_attribute("value") == "2026-07-04", "the date is 2026-07-04")
            screenshot(driver, arguments.screenshots, "index-1280.png")
            set_width(driver, *DESKTOP)
            driver.find_element(by.ID, "show").click()
            wait_for(lambda: "/day?" in driver.current_url)
            check_day_page(driver, checks, by, "1280 px")
            checks.that(no_sideways_scroll(driver), "1280 px: the day page has no sideways scroll")
            screenshot(driver, arguments.screenshots, "day-1280.png")
            day_url = driver.current_url

            set_width(driver, *PHONE)
            driver.get(day_url)
            check_day_page(driver, checks, by, "360 px")
            checks.that(no_sideways_scroll(driver), "360 px: the day page has no sideways scroll")
            shown = driver.execute_script(
                "return [window.innerWidth, document.getElementById('chart')"
                ".getBoundingClientRect().width];")
            checks.that(shown[0] == PHONE[0] and shown[1] <= PHONE[0],
                        "360 px: the chart fits the screen (%s px wide of %s)" % (shown[1], shown[0]))
            screenshot(driver, arguments.screenshots, "day-360.png")

            set_width(driver, *PHONE)
            driver.get(day_url)
            driver.find_element(by.ID, "month-link").click()
            wait_for(lambda: "/month?" in driver.current_url)
            rows = driver.find_elements(by.CSS_SELECTOR, "table.month tbody tr")
            checks.that(len(rows) == 31, "the month link gives 31 rows (%d)" % len(rows))
            checks.that(no_sideways_scroll(driver), "360 px: the month page has no sideways scroll")
            screenshot(driver, arguments.screenshots, "month-360.png")
            set_width(driver, *DESKTOP)
            driver.refresh()
            screenshot(driver, arguments.screenshots, "month-1280.png")

            ics_url = driver.find_element(by.ID, "ics-link").get_attribute("href")
            with urllib.request.urlopen(ics_url) as answer:
                kind = answer.headers.get("Content-Type")
                body = answer.read()
            checks.that(kind.startswith("text/calendar"), "the .ics link is a calendar: " + kind)
            ics_file = os.path.join(server.directory, "month.ics")
            with open(ics_file, "wb") as out:
                out.write(body)
            libical = subprocess.run([arguments.ics_check, ics_file], capture_output=True,
                                     text=True)
            checks.that(libical.returncode == 0 and int(libical.stdout or 0) > 31,
                        "libical reads the .ics: %s events %s" % (libical.stdout.strip(),
                                                                  libical.stderr.strip()))
            try:
                import icalendar
                events = icalendar.Calendar.from_ical(body).walk("VEVENT")
                checks.that(len(events) > 31, "icalendar reads %d events" % len(events))
            except ImportError:
                print("     (python3-icalendar is not installed: libical alone read it)")
        finally:
            driver.quit()

        # The same road with JavaScript off: the form alone does it.
        driver = new_driver(webdriver, service, *PHONE, javascript=False)
        try:
            driver.get(server.base + "/")
            driver.find_element(by.ID, "place").send_keys("old mys")
            time.sleep(0.4)
            checks.that(not driver.find_elements(by.CSS_SELECTOR, "button.suggestion"),
                        "without JavaScript no suggestions appear")
            date = driver.find_element(by.ID, "date")
            date.send_keys("07042026")
            if date.get_attribute("value") != "2026-07-04":
                driver.execute_script("arguments[0].value = '2026-07-04';", date)
            driver.find_element(by.ID, "show").click()
            wait_for(lambda: "/day?" in driver.current_url)
            check_day_page(driver, checks, by, "without JavaScript")
            screenshot(driver, arguments.screenshots, "day-360-no-script.png")

            # A position by the shore with the nearest station's tide: the tide displays.
            driver.get(server.base + "/")
            driver.find_element(by.ID, "place").send_keys("41.3554, -71.9659")
            driver.find_element(by.CSS_SELECTOR, "label[for=tide]").click()
            driver.find_element(by.ID, "show").click()
            wait_for(lambda: "/day?" in driver.current_url)
            heading = driver.find_element(by.TAG_NAME, "h1").text
            checks.that("tide of West Mystic" in heading,
                        "a position takes the nearest station's tide: " + heading)
            displays = [o.get_attribute("value") for o in
                        driver.find_elements(by.CSS_SELECTOR, "#mode option")]
            checks.that("3" in displays, "the tide curve is offered: %s" % displays)
            screenshot(driver, arguments.screenshots, "day-360-nearest-tide.png")
        finally:
            driver.quit()
    finally:
        server.stop()
    return checks


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--serve", required=True)
    parser.add_argument("--ics-check", required=True)
    parser.add_argument("--screenshots", required=True)
    arguments = parser.parse_args()
    if find_browser() is None or find_driver() is None:
        print("skipped: Chromium and chromedriver are not installed "
              "(scripts/install-deps.sh installs them for the tests)")
        return SKIPPED
    try:
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service
        from selenium.webdriver.common.by import By
    except ImportError:
        print("skipped: selenium is not installed for /usr/bin/python3 (python3-selenium)")
        return SKIPPED
    checks = run(arguments, webdriver, Service(executable_path=find_driver()), By)
    if checks.failures:
        print("%d checks failed" % len(checks.failures))
        return 1
    print("all checks hold")
    return 0


if __name__ == "__main__":
    sys.exit(main())
