"""The page on a phone, 390 x 844 CSS pixels: one column in the window's
order, nothing to scroll sideways, every target big enough for a finger,
every text whole, the photograph still there, and a keyboard with "/"."""

import unittest

import page
import site_server

# The window's order, caption before its control.
Column = ['ScaleInLabel', 'ScaleIn', 'ScaleOutLabel', 'ScaleOut', 'ValueInLabel', 'ValueIn', 'UnitsIn',
          'ValueOutLabel', 'ValueOut', 'UnitsOut', 'Help', 'Clear', 'Run']
Targets = ['ScaleIn', 'ScaleOut', 'ValueIn', 'UnitsIn', 'ValueOut', 'UnitsOut', 'Help', 'Clear', 'Run']
Captions = ['ScaleInLabel', 'ScaleOutLabel', 'ValueInLabel', 'ValueOutLabel']

_Layout = """
const boxes = {};
for (const id of arguments[0]) {
  const e = document.getElementById(id);
  const box = e.getBoundingClientRect();
  boxes[id] = { left: box.left, right: box.right, top: box.top, bottom: box.bottom, height: box.height,
                clipped: e.scrollWidth > e.clientWidth || e.scrollHeight > e.clientHeight + 1 };
}
const photo = document.querySelector('.photograph');
const shown = photo.getBoundingClientRect();
return { boxes, width: window.innerWidth, scrollWidth: document.documentElement.scrollWidth,
         bodyScrollWidth: document.body.scrollWidth,
         photo: { width: shown.width, height: shown.height, loaded: photo.complete && photo.naturalWidth > 0,
                  visible: getComputedStyle(photo).visibility === 'visible' && getComputedStyle(photo).display !== 'none' } };
"""


class PhoneTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.page = page.Page(site_server.shared().url)
        cls.page.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                                        {'width': 390, 'height': 844, 'deviceScaleFactor': 3, 'mobile': True})
        cls.page.driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': True, 'maxTouchPoints': 5})
        cls.page.open()

    @classmethod
    def tearDownClass(cls):
        cls.page.driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': False})
        cls.page.driver.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})

    def layout(self, ids=Column):
        return self.page.driver.execute_script(_Layout, ids)

    def assert_no_sideways_scroll(self, layout):
        self.assertEqual(layout['width'], 390)
        self.assertLessEqual(layout['scrollWidth'], layout['width'])
        self.assertLessEqual(layout['bodyScrollWidth'], layout['width'])

    def test_nothing_scrolls_sideways(self):
        self.assert_no_sideways_scroll(self.layout())

    def test_one_column_in_the_window_order(self):
        boxes = self.layout()['boxes']
        for above, below in zip(Column, Column[1:]):
            with self.subTest(f'{above} above {below}'):
                self.assertLessEqual(boxes[above]['bottom'], boxes[below]['top'] + 0.5)

    def test_every_target_is_at_least_44_px_high(self):
        boxes = self.layout(Targets)['boxes']
        for id in Targets:
            with self.subTest(id):
                self.assertGreaterEqual(boxes[id]['height'], 44)

    def test_every_text_is_whole(self):
        layout = self.layout(Column)
        for id in Column:
            with self.subTest(id):
                box = layout['boxes'][id]
                self.assertGreaterEqual(box['left'], 0)
                self.assertLessEqual(box['right'], layout['width'])
                if id in Captions or id in ('Help', 'Clear', 'Run'):
                    self.assertFalse(box['clipped'], 'its text is cut off')

    def test_the_photograph_is_still_there(self):
        photo = self.layout()['photo']
        self.assertTrue(photo['loaded'])
        self.assertTrue(photo['visible'])
        self.assertGreater(photo['height'], 100)
        self.assertLessEqual(photo['width'], 390)

    def test_the_keyboard_offers_a_slash(self):
        # A text keyboard: "/" is on it, as on no numeric or decimal pad.
        for id in ('ScaleIn', 'ScaleOut', 'ValueIn', 'ValueOut'):
            with self.subTest(id):
                element = self.page.element(id)
                self.assertEqual(element.get_attribute('type'), 'text')
                self.assertEqual(element.get_attribute('inputmode'), 'text')

    def test_calculates_and_fits_its_boxes(self):
        self.page.fill({'ScaleIn': '1/48', 'ScaleOut': '1/24', 'UnitsIn': 'mm', 'UnitsOut': 'mm',
                        'ValueIn': '10', 'ValueOut': '0'}, then_click='Run')
        self.assertEqual(self.page.state()['ValueOut'], '20.0')
        self.page.type_into('ValueIn', 'abc')
        self.page.click('Run')
        self.assertTrue(self.page.state()['error'])
        self.assert_no_sideways_scroll(self.layout(['ErrorDialog', 'ErrorOK']))
        self.assertGreaterEqual(self.layout(['ErrorOK'])['boxes']['ErrorOK']['height'], 44)
        self.page.click('ErrorOK')
        self.assertEqual(self.page.state()['focus'], 'ValueIn')
        self.page.click('Help')
        layout = self.layout(['HelpForm', 'Close'])
        self.assert_no_sideways_scroll(layout)
        self.assertLessEqual(layout['boxes']['HelpForm']['right'], 390)
        self.assertGreaterEqual(layout['boxes']['Close']['height'], 44)
        self.page.click('Close')
        self.assertFalse(self.page.state()['help'])


if __name__ == '__main__':
    unittest.main()
